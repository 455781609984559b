/*
 * Checks what kind of thing the path names before opening it, and words each refusal.
 */
#include "RegularFile.h"

#include <QFileInfo>

QString OpenRegularFile(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("this is a folder, not a lesson file");
    // A missing path passes both checks, so that the failed open explains it.
    if (info.exists() && !info.isFile())
        return QStringLiteral("this is a pipe, a device or a socket, not a lesson file");
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    return {};
}
