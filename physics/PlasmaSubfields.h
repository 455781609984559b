#pragma once

#include <vector>

// How a plasma cell makes a grey level: it is either lit or dark, so one picture period is split
// into subfields of binary weights, and the cell is lit in those whose bits the grey level has.
// Each subfield first addresses the panel line by line (the cells to be lit are written), then
// sustains: pulses of alternating sign make every written cell discharge, as often as the weight
// says. Times in microseconds from the start of the period (docs/measuring.md gives the numbers).

inline constexpr int SubfieldCount = 8;
inline constexpr int GreyLevelMaximum = (1 << SubfieldCount) - 1;  // 255
inline constexpr double PicturePeriodUs = 20000;                    // 50 Hz
// 200 kHz: each cycle has one pulse on either display electrode, so two discharges.
inline constexpr double SustainCycleUs = 5;
inline constexpr int SustainCyclesPerWeight = 4;
inline constexpr int SustainCyclesPerPeriod = GreyLevelMaximum * SustainCyclesPerWeight;  // 1020
// Reset and addressing of one subfield: what the sustain phases leave of the period, shared.
inline constexpr double AddressPhaseUs =
    (PicturePeriodUs - SustainCyclesPerPeriod * SustainCycleUs) / SubfieldCount;  // 1862.5

// Subfields are counted from 0, the one of weight 1, in the order the period runs through them.
int SubfieldWeight(int subfield);
// Discharges in the subfield's sustain phase: two per cycle.
int SustainPulses(int subfield);

struct SubfieldSpan {
    double start;         // its address phase begins
    double sustainStart;  // its sustain phase begins
    double end;           // the next subfield begins
};
SubfieldSpan SubfieldTiming(int subfield);

bool SubfieldLit(int greyLevel, int subfield);
// The lit subfields, in the period's order.
std::vector<int> LitSubfields(int greyLevel);

enum class SubfieldPhase { Address, Sustain };
struct PeriodMoment {
    int subfield;
    SubfieldPhase phase;
};
// Where a time falls; any time is taken into the period it lies in (the period repeats).
PeriodMoment MomentAt(double timeUs);
double TimeInPeriod(double timeUs);
// The cell discharges at that time: in the sustain phase of a lit subfield.
bool CellGlowsAt(int greyLevel, double timeUs);
// The share of the period (0 to 1) that the cell spends in lit sustain phases.
double GlowShare(int greyLevel);

// The wall-charge memory, in volts: a written cell's wall charge adds to each sustain pulse and
// lifts the gas voltage over the firing voltage; a cell not written stays below it.
inline constexpr double FiringVoltage = 230;
inline constexpr double SustainVoltage = 180;
inline constexpr double WallVoltageAfterDischarge = 80;
inline constexpr double ScanPulseVoltage = 150;  // on the scan electrode, at its line's turn
inline constexpr double DataPulseVoltage = 70;   // on the address electrode of a cell to write
inline constexpr double PrimingWallVoltage = 20; // left by the reset at the start of the subfield

// A stretch of constant applied voltage across the cell, and what the gas sees: the applied
// voltage plus the wall charge's. Where the gas voltage reaches the firing voltage the cell
// discharges at once, which moves the wall charge over so that the gas voltage falls back.
struct VoltageStep {
    double start, end;  // microseconds on the view's time axis
    double applied;
    double gasBefore;   // at the step's start
    double gasAfter;    // once any discharge is over
    bool discharges;
};
// One subfield as the cell sees it: its own line's scan slot of the address phase (a scan
// pulse, with a data pulse when written), then the given number of sustain cycles. The time axis
// leaves out the other lines' slots; sustain cycles follow at their real length.
std::vector<VoltageStep> SubfieldVoltage(bool written, int sustainCycles);
// Where the view's time axis jumps from the cell's scan slot to the sustain phase.
inline constexpr double ScanSlotUs = 6;
