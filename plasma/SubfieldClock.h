#pragma once

#include "ModelTime.h"

// The present moment of the plasma cell's picture period, moved on by real time at the model's
// speed. At 1x a period lasts PeriodRealMs, 1/40 of its real 20 ms, so that the eye can follow
// the subfields; at 1/10 it lasts 8 s: one subfield a second on average.
inline constexpr double PeriodRealMs = 800;

class SubfieldClock {
public:
    // Microseconds from the start of the period, 0 to under 20 000.
    double Now() const { return m_nowUs; }
    void Run(const ModelTime &time, double realMs);
    // To the middle of the next subfield's sustain phase, where a lit subfield glows.
    void StepSubfield();

private:
    double m_nowUs = 0;
};
