#pragma once

#include "ViewPose.h"

#include <cstdint>
#include <functional>

// A pose that moves by itself for a while, e.g. a camera move to a prepared view. The window
// asks it for the pose at each frame until it has arrived or the user has taken over.
class PoseFlight {
public:
    // poseAt gives the pose that many seconds after the flight began; at seconds it has arrived.
    PoseFlight(std::function<ViewPose(double elapsedSeconds)> poseAt, double seconds);

    // Sets the pose for this tick. False, leaving the pose alone, once the flight has ended or
    // something else (keys, mouse, a view button) moved the pose since the last call; the call
    // that sets the final pose returns false as well. The first call starts the clock.
    bool Advance(ViewPose &pose, std::uint32_t tick);
    double Seconds() const { return m_seconds; }

private:
    std::function<ViewPose(double)> m_poseAt;
    double m_seconds;
    bool m_started = false;
    bool m_ended = false;
    std::uint32_t m_startTick = 0;
    ViewPose m_lastPose;
};
