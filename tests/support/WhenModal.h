#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs handle on the next modal dialog of type T as soon as it shows.
template <typename T>
void WhenModal(std::function<void(T *)> handle)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, handle] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            handle(dialog);
        }
    });
    poll->start(20);
}
