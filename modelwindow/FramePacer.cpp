/*
 * Schedules repaints from two times on one clock: the end of the last frame and a quiet deadline
 * that the application-wide event filter pushes back. RequestFrame repaints at once or arms the
 * single-shot timer, and Hold re-arms a running timer when the deadline moves. Both ways end in
 * StartFrame.
 */
#include "FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {

// Questions of a screen reader arrive over D-Bus; Qt's accessibility bridge answers them in a
// call delivered to its object on this thread.
bool IsAccessibilityQuestion(const QObject *receiver, const QEvent *event)
{
    return event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject");
}

// Auto-repeats of a held key do not count, so holding one down does not delay frames.
bool IsPress(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return !static_cast<const QKeyEvent *>(event)->isAutoRepeat();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

} // namespace

FramePacer::FramePacer(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FramePacer::StartFrame);
    qApp->installEventFilter(this);
}

FramePacer::~FramePacer()
{
    qApp->removeEventFilter(this);
}

qint64 FramePacer::NextFrameStart() const
{
    // A frame that ended at 1000 with quiet until 1310 is followed at 1300.
    return std::min(m_quietUntil, m_lastFrameEnd + LongestWaitMs);
}

void FramePacer::RequestFrame(QWidget *surface)
{
    m_lastFrameEnd = m_clock.elapsed();
    m_waiting = surface;
    if (NextFrameStart() <= m_lastFrameEnd)
        StartFrame();
    else
        m_timer.start(static_cast<int>(NextFrameStart() - m_lastFrameEnd));
}

void FramePacer::Hold(int milliseconds)
{
    const qint64 now = m_clock.elapsed();
    // The later deadline wins: a press's 5 ms cannot shorten a question's 20 ms.
    m_quietUntil = std::max(m_quietUntil, now + milliseconds);
    if (m_timer.isActive())
        m_timer.start(static_cast<int>(std::max<qint64>(0, NextFrameStart() - now)));
}

void FramePacer::StartFrame()
{
    m_timer.stop();
    // Null if the surface was destroyed while its frame waited.
    if (QWidget *surface = m_waiting.data())
        surface->update();
    m_waiting = nullptr;
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (IsAccessibilityQuestion(watched, event))
        Hold(QuestionGapMs);
    else if (IsPress(event))
        Hold(PressGapMs);
    return QObject::eventFilter(watched, event);
}
