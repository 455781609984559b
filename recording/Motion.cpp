/*
 * Works out what a recording shows at a given frame, from the frame number alone and not from a
 * clock. ParseAnimation checks a requested range before recording starts, and MotionPlayer then
 * combines the sweep, the stepped control and the turn for each frame. Only the sweep carries
 * state from one frame to the next; the other two are computed afresh on copies.
 */
#include "Motion.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sets a control on a finished state and finishes it again; the tube keeps its kind unless one
// of its buttons is what was set.
QString SetOnFinished(DisplayKind kind, ControlState &state, const QString &name, const QString &valueText)
{
    if (const QString error = SetControl(kind, state, name, valueText); !error.isEmpty())
        return error;
    if (!state.braunBtn && !state.tvBtn)
        state.braunBtn = state.tube.braunTube;
    return FinishControls(state);
}

} // namespace

int FrameCount(double seconds, int fps)
{
    // 4 s at 25 fps give 100; 0.01 s would round to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(seconds * fps)));
}

AnimationParse ParseAnimation(DisplayKind kind, const ControlState &start, const QString &text)
{
    AnimationParse parse;
    // Neither end may contain a dot, so "1.5..3" does not match.
    static const QRegularExpression pattern(QStringLiteral("^([^=]+)=([^.]+)\\.\\.([^.]+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        parse.error = QStringLiteral("--animate expects NAME=FROM..TO, not \"%1\"").arg(text);
        return parse;
    }
    parse.animation.control = match.captured(1);
    for (int end : {2, 3}) {
        // Each end is tried on a fresh copy of the start, so setting FROM cannot affect the check
        // of TO.
        ControlState state = start;
        if (const QString error = SetOnFinished(kind, state, match.captured(1), match.captured(end)); !error.isEmpty()) {
            parse.error = error;
            return parse;
        }
        (end == 2 ? parse.animation.from : parse.animation.to) = match.captured(end).toInt();
    }
    return parse;
}

double EasedTurn(double t)
{
    // Half a cosine wave: t = 0.25 gives about 0.146, t = 0.5 gives 0.5.
    return (1 - std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0))) / 2;
}

int AnimatedValue(const ControlAnimation &animation, int frame, int frames)
{
    // A single frame has no span to divide by, so it shows FROM.
    if (frames < 2)
        return animation.from;
    const double share = static_cast<double>(frame) / (frames - 1);
    return static_cast<int>(std::lrint(animation.from + (animation.to - animation.from) * share));
}

std::int64_t SweepTicksBy(int frame, int fps, int intervalMs)
{
    // Counting from frame 0 keeps rounding from adding up. Frame 10 at 25 fps is at 400 ms, which
    // holds 13 ticks of 30 ms.
    return std::int64_t(frame) * 1000 / (std::int64_t(fps) * intervalMs);
}

MotionPlayer::MotionPlayer(DisplayKind kind, const ControlState &start, const ViewPose &pose, const Motion &motion)
    : m_kind(kind), m_start(start), m_pose(pose), m_motion(motion), m_swept(start)
{
}

MotionPlayer::Shot MotionPlayer::At(int frame)
{
    if (m_kind == DisplayKind::Tube && m_start.autoDeflection) {
        const std::int64_t ticks = SweepTicksBy(frame, m_motion.fps, m_start.autoInterval);
        if (ticks < m_ticks) {
            m_swept = m_start;
            m_ticks = 0;
        }
        // Runs only the ticks that are new since the last frame asked for.
        RunAutoDeflection(m_swept, static_cast<int>(ticks - m_ticks));
        m_ticks = ticks;
    }
    Shot shot{m_swept, m_pose};
    if (m_motion.animate) {
        const ControlAnimation &animation = *m_motion.animate;
        // Set on the shot's copy, so the animated value never enters m_swept.
        SetOnFinished(m_kind, shot.controls, animation.control,
                      QString::number(AnimatedValue(animation, frame, m_motion.frames)));
    }
    if (m_motion.turn && m_motion.frames > 1)
        shot.pose.RotationY += static_cast<float>(360 * EasedTurn(static_cast<double>(frame) / (m_motion.frames - 1)));
    return shot;
}
