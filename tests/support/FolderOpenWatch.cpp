/*
 * Records which entries of a folder are opened, through inotify and, on request, a FIFO placed
 * there and probed by a thread. Opened hands over what has gathered since the previous call.
 */
#include "FolderOpenWatch.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

FolderOpenWatch::FolderOpenWatch(const QString &folder, const QString &fifoName)
    : m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), IN_OPEN);
    if (fifoName.isEmpty())
        return;
    m_fifo = folder + QLatin1Char('/') + fifoName;
    mkfifo(QFile::encodeName(m_fifo).constData(), 0600);
    m_fifoWriter = std::thread([this, path = QFile::encodeName(m_fifo)] {
        while (!m_stop) {
            // Succeeds only while a reader has the FIFO open (or waits in open).
            const int writer = open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // Closing at once gives the reader end of file instead of leaving it waiting for data.
            if (writer >= 0) {
                m_fifoOpened = true;
                close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

FolderOpenWatch::~FolderOpenWatch()
{
    // Must precede the join, as the thread's loop ends only on this flag.
    m_stop = true;
    if (m_fifoWriter.joinable())
        m_fifoWriter.join();
    close(m_inotify);
}

QStringList FolderOpenWatch::Opened()
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty and ends the loop.
    for (ssize_t length; (length = read(m_inotify, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            // Events without a name concern the folder itself.
            if (event->len > 0)
                names << QFile::decodeName(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    // The exchange clears the flag, so one opening is not reported again by the next call.
    if (m_fifoOpened.exchange(false) && !names.contains(m_fifo.section(QLatin1Char('/'), -1)))
        names << m_fifo.section(QLatin1Char('/'), -1);
    return names;
}
