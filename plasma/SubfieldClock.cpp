/*
 * Moves the moment on by slowed real time, wrapped into the period, or jumps it to the following
 * subfield, the last leading to the first.
 */
#include "SubfieldClock.h"

#include "PlasmaSubfields.h"

void SubfieldClock::Run(const ModelTime &time, double realMs)
{
    m_nowUs = TimeInPeriod(m_nowUs + SlowedElapsed(time, realMs) * PicturePeriodUs / PeriodRealMs);
}

void SubfieldClock::StepSubfield()
{
    const int next = (MomentAt(m_nowUs).subfield + 1) % SubfieldCount;
    const SubfieldSpan span = SubfieldTiming(next);
    m_nowUs = (span.sustainStart + span.end) / 2;
}
