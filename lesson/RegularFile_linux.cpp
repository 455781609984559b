#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString NotAFile(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("this is a folder, not a lesson file")
                         : QStringLiteral("this is a pipe, a device or a socket, not a lesson file");
}

QString CannotRead(int error)
{
    return QStringLiteral("cannot be read: %1").arg(qt_error_string(error));
}

} // namespace

QString OpenRegularFile(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at first, so that no device is even opened (opening some has effects of its own).
    struct stat status {};
    if (stat(name.constData(), &status) != 0)
        return CannotRead(errno);
    if (!S_ISREG(status.st_mode))
        return NotAFile(status.st_mode);
    // The path may name something else by the time it is opened: without O_NONBLOCK a FIFO put
    // there in between would hold the open, so the opened file is looked at again.
    const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return CannotRead(errno);
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = errno;
        close(descriptor);
        return S_ISREG(status.st_mode) ? CannotRead(error) : NotAFile(status.st_mode);
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return CannotRead(EIO);
    }
    return {};
}
