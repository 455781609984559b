/*
 * Moves the window's placement and the last used folders between QSettings and the program. The
 * placement travels as base64 text. The folders are read once, then a signal connection writes
 * each change back; both directions share the key table, so a kind absent from it is neither
 * restored nor saved.
 */
#include "RememberedPlaces.h"

#include "WrittenFiles.h"

#include <QDir>
#include <QSettings>

namespace {

const QString PlacementKey = QStringLiteral("window/placement");
// Qt's own record is under a hundred bytes; anything far larger was not written by it.
constexpr qsizetype LongestPlacement = 1024;
constexpr qsizetype LongestFolder = 4096;

struct KindKey {
    WrittenKind kind;
    const char *key;
};
constexpr KindKey FolderKeys[] = {{WrittenKind::Picture, "folders/pictures"}, {WrittenKind::Video, "folders/videos"},
                                  {WrittenKind::Handout, "folders/handouts"}, {WrittenKind::Table, "folders/tables"},
                                  {WrittenKind::Lesson, "folders/lessons"}};

} // namespace

QByteArray ReadWindowPlacement(const QSettings &settings)
{
    const QByteArray text = settings.value(PlacementKey).toString().toLatin1();
    // The limit counts base64 characters: 1024 of them hold at most 768 bytes.
    return text.size() <= LongestPlacement ? QByteArray::fromBase64(text) : QByteArray();
}

void WriteWindowPlacement(QSettings &settings, const QByteArray &placement)
{
    // As text: the settings file holds lines of text.
    settings.setValue(PlacementKey, QString::fromLatin1(placement.toBase64()));
    settings.sync();
}

void RememberFolders(QSettings &settings, WrittenFiles &files)
{
    for (const KindKey &each : FolderKeys) {
        const QString folder = settings.value(QLatin1String(each.key)).toString();
        // A missing key reads as an empty string, which is no absolute path, so it is skipped.
        if (folder.size() <= LongestFolder && QDir::isAbsolutePath(folder))
            files.UseFolder(each.kind, folder);
    }
    // settings is held by reference and must outlive this connection.
    QObject::connect(&files, &WrittenFiles::FolderUsed, &files, [&settings](WrittenKind kind, const QString &folder) {
        for (const KindKey &each : FolderKeys)
            if (each.kind == kind)
                settings.setValue(QLatin1String(each.key), folder);
        settings.sync();
    });
}
