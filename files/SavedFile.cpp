#include "SavedFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Opened for writing, or why not.
QString Open(QSaveFile &file)
{
    if (QFileInfo(file.fileName()).isDir())
        return QStringLiteral("%1 is a folder.").arg(file.fileName());
    return file.open(QIODevice::WriteOnly) ? QString() : file.errorString();
}

} // namespace

QString SaveFileAtomically(const QByteArray &bytes, const QString &fileName)
{
    QSaveFile file(fileName);
    if (const QString reason = Open(file); !reason.isEmpty())
        return reason;
    if (const QString reason = WriteWhole(file, bytes); !reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString WhyNotWritable(const QString &fileName)
{
    QSaveFile file(fileName);
    const QString reason = Open(file);
    file.cancelWriting();
    return reason;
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
