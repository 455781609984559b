#include "WrittenFiles.h"

#include <QDir>
#include <QFileInfo>

WrittenFiles &WrittenFiles::Instance()
{
    static WrittenFiles instance;
    return instance;
}

QString WrittenFiles::FolderFor(WrittenKind kind, const QString &fallback) const
{
    // A folder removed since is no place to start from.
    const auto found = m_folders.find(kind);
    return found != m_folders.end() && QFileInfo(found->second).isDir() ? found->second : fallback;
}

QString AsFileName(QString title)
{
    return title.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

QString WrittenFiles::ProposedPath(WrittenKind kind, const QString &fallback, const QString &fileName) const
{
    const QString folder = FolderFor(kind, fallback);
    if (folder.isEmpty())
        return AsFileName(fileName);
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
