#include "ModelTime.h"

int TicksPerMove(SlowMotion speed)
{
    switch (speed) {
    case SlowMotion::Normal: return 1;
    case SlowMotion::Quarter: return 4;
    case SlowMotion::Tenth: return 10;
    }
    return 1;
}

int EffectiveTickInterval(int timerIntervalMs, SlowMotion speed)
{
    return timerIntervalMs * TicksPerMove(speed);
}

bool TickDivider::Moves(const ModelTime &time)
{
    // A paused model starts its wait afresh, so the first move after it plays again comes a
    // whole effective interval later.
    if (!time.playing) {
        m_ticksWaited = 0;
        return false;
    }
    if (++m_ticksWaited < TicksPerMove(time.speed))
        return false;
    m_ticksWaited = 0;
    return true;
}

double SlowedElapsed(const ModelTime &time, double realMs)
{
    return time.playing ? realMs / TicksPerMove(time.speed) : 0;
}
