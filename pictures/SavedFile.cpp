/*
 * Writes bytes to a file through QSaveFile, so the target is not replaced before commit.
 */
#include "SavedFile.h"

#include <QFileInfo>
#include <QSaveFile>

QString SaveFileAtomically(const QByteArray &bytes, const QString &fileName)
{
    if (QFileInfo(fileName).isDir())
        return QStringLiteral("%1 is a folder.").arg(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Copied before cancelWriting, so it describes the write that fell short.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
