/*
 * Holds work back until a window's first paint event, using an event filter that serves once and
 * then queues the work on a zero timer.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget &window, std::function<void()> work) : QObject(&window), m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed first, so that a second paint cannot queue the work again after it was moved
            // out.
            watched->removeEventFilter(this);
            // The paint's flush to the screen ends before a zero timer can run.
            QTimer::singleShot(0, parent(), std::move(m_work));
            // Deferred, as the filter is still running. The timer's context is the window, so the
            // work outlives this watcher but not the window.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void AfterFirstPaint(QWidget &window, std::function<void()> work)
{
    new FirstPaintWatcher(window, std::move(work));
}
