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
    if (const QString reason = WriteWhole(file, bytes); !reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

// A write or flush that the disk cuts short gives no reason; the next one, which writes nothing,
// does. Each goes on from where the last stopped.
QString WriteWhole(QFileDevice &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    while (file.bytesToWrite() > 0) {
        const qint64 waiting = file.bytesToWrite();
        if (!file.flush() && file.bytesToWrite() == waiting)
            return file.errorString();
    }
    return {};
}
