/*
 * Models how a plasma cell makes grey from binary weighted subfields, in microseconds.
 * SubfieldTiming lays the subfields end to end; MomentAt searches those spans, and CellGlowsAt
 * combines the moment found with the grey level's bits. SubfieldVoltage stands apart and follows
 * the wall charge through one subfield.
 */
#include "PlasmaSubfields.h"

#include <algorithm>
#include <cmath>

int SubfieldWeight(int subfield)
{
    return 1 << subfield;
}

int SustainPulses(int subfield)
{
    return 2 * SustainCyclesPerWeight * SubfieldWeight(subfield);
}

SubfieldSpan SubfieldTiming(int subfield)
{
    // Weights before it sum to its own weight less one.
    const double start = subfield * AddressPhaseUs + (SubfieldWeight(subfield) - 1) * SustainCyclesPerWeight * SustainCycleUs;
    // For subfield 3, three address phases and 1 + 2 + 4 = 7 weights have gone before; its own
    // address phase comes next, then 8 weights of sustain.
    const double sustainStart = start + AddressPhaseUs;
    return {start, sustainStart, sustainStart + SubfieldWeight(subfield) * SustainCyclesPerWeight * SustainCycleUs};
}

bool SubfieldLit(int greyLevel, int subfield)
{
    // Each bit of the grey level switches one subfield: 5 is binary 101 and lights subfields 0 and
    // 2.
    return (greyLevel >> subfield & 1) != 0;
}

std::vector<int> LitSubfields(int greyLevel)
{
    std::vector<int> lit;
    for (int subfield = 0; subfield < SubfieldCount; ++subfield)
        if (SubfieldLit(greyLevel, subfield))
            lit.push_back(subfield);
    return lit;
}

double TimeInPeriod(double timeUs)
{
    const double t = std::fmod(timeUs, PicturePeriodUs);
    // fmod keeps the sign of its argument, so a time of -1 becomes the period less 1.
    return t < 0 ? t + PicturePeriodUs : t;
}

PeriodMoment MomentAt(double timeUs)
{
    const double t = TimeInPeriod(timeUs);
    for (int subfield = 0; subfield < SubfieldCount; ++subfield) {
        const SubfieldSpan span = SubfieldTiming(subfield);
        // Spans are tried in order of time, so the first one ending after t holds it.
        if (t < span.end)
            return {subfield, t < span.sustainStart ? SubfieldPhase::Address : SubfieldPhase::Sustain};
    }
    return {SubfieldCount - 1, SubfieldPhase::Sustain};  // rounding at the period's very end
}

bool CellGlowsAt(int greyLevel, double timeUs)
{
    const PeriodMoment moment = MomentAt(timeUs);
    return moment.phase == SubfieldPhase::Sustain && SubfieldLit(greyLevel, moment.subfield);
}

double GlowShare(int greyLevel)
{
    // The lit weights add up to the grey level itself (5 = 1 + 4), so no loop over the subfields
    // is needed.
    return std::clamp(greyLevel, 0, GreyLevelMaximum) * SustainCyclesPerWeight * SustainCycleUs / PicturePeriodUs;
}

std::vector<VoltageStep> SubfieldVoltage(bool written, int sustainCycles)
{
    struct Applied {
        double start, end, volts;
    };
    // The scan and data pulses meet in the middle of the cell's slot.
    std::vector<Applied> applied{{0, 1.5, 0}, {1.5, 4, ScanPulseVoltage + (written ? DataPulseVoltage : 0)}, {4, ScanSlotUs, 0}};
    // The first sustain pulse has the sign the address discharge's wall charge helps.
    for (int cycle = 0; cycle < sustainCycles; ++cycle) {
        const double t = ScanSlotUs + cycle * SustainCycleUs;
        applied.push_back({t, t + 0.5, 0});
        applied.push_back({t + 0.5, t + 2.5, -SustainVoltage});
        applied.push_back({t + 2.5, t + 3, 0});
        applied.push_back({t + 3, t + 5, SustainVoltage});
    }
    std::vector<VoltageStep> steps;
    // Carried from step to step: a discharge changes what every later pulse meets, which is how
    // the cell remembers being written.
    double wall = PrimingWallVoltage;
    for (const Applied &a : applied) {
        VoltageStep step{a.start, a.end, a.volts, a.volts + wall, a.volts + wall, false};
        if (std::abs(step.gasBefore) >= FiringVoltage) {
            step.discharges = true;
            // The new wall charge opposes the pulse that made it and so adds to the next one of
            // opposite sign: after a positive pulse the wall is negative and strengthens the
            // negative pulse that follows.
            wall = a.volts > 0 ? -WallVoltageAfterDischarge : WallVoltageAfterDischarge;
            step.gasAfter = a.volts + wall;
        }
        steps.push_back(step);
    }
    return steps;
}
