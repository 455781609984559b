#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "ViewPose.h"

#include <QString>
#include <cstdint>
#include <optional>

// A named control stepped from one value to another over the recording.
struct ControlAnimation {
    QString control;
    int from = 0;
    int to = 0;
};

// What moves in a recording besides what moves by itself (the tube's automatic deflection).
struct Motion {
    int fps = 25;
    int frames = 1;
    std::optional<ControlAnimation> animate;
    bool turn = false;  // one full turn about the vertical axis, eased in and out
};

// Frames that fill the seconds at that rate; at least one.
int FrameCount(double seconds, int fps);

// NAME=FROM..TO, both ends checked as --set checks a value, on the finished state the recording
// starts from (the deflection tracks take the tube kind's range).
struct AnimationParse {
    ControlAnimation animation;
    QString error;
};
AnimationParse ParseAnimation(DisplayKind kind, const ControlState &start, const QString &text);

// The share of the turn done at t from 0 to 1: starts and ends at rest.
double EasedTurn(double t);

// The animated control's value at the frame: FROM on the first frame, TO on the last, the
// nearest whole number between.
int AnimatedValue(const ControlAnimation &animation, int frame, int frames);

// Sweep ticks of the automatic deflection that have come by the frame's time.
std::int64_t SweepTicksBy(int frame, int fps, int intervalMs);

// What each frame of a recording shows. Frames are asked for in order; asking for an earlier one
// starts again from the first, so that the sweep's many ticks are run only once a pass.
class MotionPlayer {
public:
    MotionPlayer(DisplayKind kind, const ControlState &start, const ViewPose &pose, const Motion &motion);

    struct Shot {
        ControlState controls;
        ViewPose pose;
    };
    Shot At(int frame);

private:
    DisplayKind m_kind;
    ControlState m_start;
    ViewPose m_pose;
    Motion m_motion;
    ControlState m_swept;         // the start with the sweep run up to m_ticks
    std::int64_t m_ticks = 0;
};
