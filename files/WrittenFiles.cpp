#include "WrittenFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where a file of that kind goes before the user has chosen a folder for it: not wherever the
// program was started, which for a menu's launcher may be a folder the user cannot write to.
QString UsersFolderFor(WrittenKind kind)
{
    const QStandardPaths::StandardLocation location = kind == WrittenKind::Picture ? QStandardPaths::PicturesLocation
                                                      : kind == WrittenKind::Video ? QStandardPaths::MoviesLocation
                                                                                    : QStandardPaths::DocumentsLocation;
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

WrittenFiles &WrittenFiles::Instance()
{
    static WrittenFiles instance;
    return instance;
}

QString WrittenFiles::FolderFor(WrittenKind kind, const QString &fallback) const
{
    // A folder removed since is no place to start from.
    const auto found = m_folders.find(kind);
    if (found != m_folders.end() && QFileInfo(found->second).isDir())
        return found->second;
    return fallback.isEmpty() ? UsersFolderFor(kind) : fallback;
}

QString AsFileName(QString title)
{
    return title.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

QString WrittenFiles::ProposedPath(WrittenKind kind, const QString &fallback, const QString &fileName) const
{
    const QString folder = FolderFor(kind, fallback);
    // With no name, the folder alone, as a folder: the dialog then starts there with an empty name.
    return fileName.isEmpty() ? QDir(folder).absolutePath() + QLatin1Char('/') : QDir(folder).filePath(AsFileName(fileName));
}

void WrittenFiles::UseFolder(WrittenKind kind, const QString &folder)
{
    if (folder.isEmpty() || m_folders[kind] == folder)
        return;
    m_folders[kind] = folder;
    emit FolderUsed(kind, folder);
}

void WrittenFiles::Report(WrittenKind kind, const QString &path)
{
    UseFolder(kind, QFileInfo(path).absolutePath());
    emit FileWritten(kind, path);
}
