/*
 * Plays a timed pose function into the window's pose, one step per call, and stops for good when
 * the time is up or the pose is no longer the one it last wrote.
 */
#include "PoseFlight.h"

#include "FrameTiming.h"

#include <utility>

PoseFlight::PoseFlight(std::function<ViewPose(double elapsedSeconds)> poseAt, double seconds)
    : m_poseAt(std::move(poseAt)), m_seconds(seconds)
{
}

bool PoseFlight::Advance(ViewPose &pose, std::uint32_t tick)
{
    if (m_ended || (m_started && pose != m_lastPose)) {
        m_ended = true;
        return false;
    }
    if (!m_started) {
        m_started = true;
        m_startTick = tick;
    }
    const double elapsed = TickDeltaMs(tick, m_startTick) / 1000.0;
    m_ended = !(elapsed < m_seconds);
    pose = m_poseAt(m_ended ? m_seconds : elapsed);
    m_lastPose = pose;
    return !m_ended;
}
