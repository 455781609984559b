/*
 * Hands pictures from the calling thread to a worker through a short queue. One mutex guards the
 * queue and its flags, and one condition variable reports their changes, so a waiter tests its own
 * condition again on waking. Run releases the lock while consuming.
 */
#include "FramePipeline.h"

FramePipeline::FramePipeline(Consumer consume) : m_consume(std::move(consume)), m_thread([this] { Run(); }) {}

FramePipeline::~FramePipeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void FramePipeline::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Set under the same lock as the removal; otherwise Finish could see an empty queue and
        // return while this frame is still being consumed.
        m_busy = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_consume(next.picture, next.number);
        } catch (...) {
            failure = std::current_exception();
        }
        next.picture = QImage();  // freed outside the lock, as soon as it is used
        lock.lock();
        m_busy = false;
        if (failure) {
            m_failure = failure;
            m_waiting.clear();
            m_changed.notify_all();
            // Nothing more is consumed after a failure; the frames still coming are dropped.
            m_changed.wait(lock, [this] { return m_stopping; });
            return;
        }
        m_changed.notify_all();
    }
}

void FramePipeline::RethrowFailure()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void FramePipeline::Push(QImage picture, int number)
{
    std::unique_lock lock(m_mutex);
    // Without the failure test, two more frames would be accepted after a failure and the third
    // would wait for ever.
    m_changed.wait(lock, [this] { return m_failure || m_waiting.size() < Depth; });
    RethrowFailure();
    m_waiting.push_back({std::move(picture), number});
    lock.unlock();
    m_changed.notify_all();
}

void FramePipeline::Finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failure || (m_waiting.empty() && !m_busy); });
    RethrowFailure();
}
