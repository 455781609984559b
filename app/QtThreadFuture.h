#pragma once

#include <QObject>
#include <QThread>
#include <exception>
#include <functional>
#include <future>
#include <memory>

// The work done on a thread of Qt's own while the caller goes on. A thread Qt did not start
// (std::async's) is adopted by Qt as soon as it touches a Qt object, and on Windows the end of
// an adopted thread crashed Qt's clean-up under Wine.
template <typename T>
std::future<T> OnQtThread(std::function<T()> work)
{
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    QThread *thread = QThread::create([promise, work = std::move(work)] {
        // Thrown out of the thread it would end the program; the caller's get() throws it instead.
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return result;
}
