#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

// Which files of a folder anything opened while the watch lasted (inotify sees every process).
// A FIFO named in the folder is kept from hanging whoever opens it: a writer comes and goes at
// once, so a fault shows as a failed check rather than a test that never ends.
class FolderOpenWatch {
public:
    explicit FolderOpenWatch(const QString &folder, const QString &fifoName = QString());
    ~FolderOpenWatch();
    FolderOpenWatch(const FolderOpenWatch &) = delete;
    FolderOpenWatch &operator=(const FolderOpenWatch &) = delete;

    // The names opened since the watch began (or since the last call), the FIFO's included.
    QStringList Opened();

private:
    int m_inotify = -1;
    QString m_fifo;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fifoOpened{false};
    std::thread m_fifoWriter;
};
