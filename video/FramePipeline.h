#pragma once

#include <QImage>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// Frames drawn on the calling thread (where their GL context is current) are consumed, in order,
// on a thread of its own, so that drawing the next frame and compressing the last overlap. At
// most Depth frames wait between the two, so memory stays bounded however slow the consumer is.
class FramePipeline {
public:
    static constexpr std::size_t Depth = 2;
    using Consumer = std::function<void(const QImage &picture, int number)>;

    explicit FramePipeline(Consumer consume);
    // Abandons frames not yet consumed (a cancelled or failed recording) and waits for the thread.
    ~FramePipeline();
    FramePipeline(const FramePipeline &) = delete;
    FramePipeline &operator=(const FramePipeline &) = delete;

    // Waits while Depth frames wait already. Throws what the consumer threw, once it has.
    void Push(QImage picture, int number);
    // Returns once every frame pushed is consumed; throws what the consumer threw.
    void Finish();

private:
    struct Waiting {
        QImage picture;
        int number;
    };
    void Run();
    void RethrowFailure();

    Consumer m_consume;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Waiting> m_waiting;
    bool m_busy = false;      // the consumer holds a frame taken from m_waiting
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_thread;     // last: starts once everything it uses is there
};
