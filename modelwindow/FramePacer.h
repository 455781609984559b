#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Starts the rendering window's next frame. Frames follow each other at once, except just after
// the program has answered a question of assistive technology or handled a key or button press:
// then the next frame waits a few milliseconds, so that the screen reader's next question (or the
// questions that follow the press) finds the program free instead of waiting a whole frame. A
// client that keeps asking holds the picture back only so long.
class FramePacer : public QObject {
    Q_OBJECT
public:
    // Watches every event the application delivers.
    explicit FramePacer(QObject *parent = nullptr);
    ~FramePacer() override;

    // The frame of this surface has ended and it wants the next one.
    void RequestFrame(QWidget *surface);

    static constexpr int QuestionGapMs = 20;  // after a question of assistive technology
    static constexpr int PressGapMs = 5;      // after a key or button press or release
    static constexpr int LongestWaitMs = 300; // a frame starts at the latest this long after the last

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hold(int milliseconds);
    // When the waiting frame starts: after the quiet gap, but never long after the last frame.
    qint64 NextFrameStart() const;
    void StartFrame();

    QElapsedTimer m_clock;
    qint64 m_quietUntil = 0;   // m_clock's milliseconds
    qint64 m_lastFrameEnd = 0;
    QPointer<QWidget> m_waiting;
    QTimer m_timer;
};
