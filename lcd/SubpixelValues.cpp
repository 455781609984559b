/*
 * Converts between the cell voltage stored for a subpixel and the per cent value shown for it, and
 * turns such values into angles and heights. Only the millivolts in LcdOptions are kept: ValueOf
 * works the value out afresh, and SetValue writes back the voltage it gets from the inverse curve.
 */
#include "SubpixelValues.h"

#include "LiquidCrystalCell.h"

#include <cmath>

SubpixelColor PrimaryColorOf(SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return {1, 0, 0};
    case SubpixelKind::Green: return {0, 1, 0};
    case SubpixelKind::Blue: return {0, 0, 1};
    }
    return {0, 0, 0};
}

namespace {

// Returns a pointer to the member, so that reading and writing share one choice of field.
int LcdOptions::*CellVoltageField(SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return &LcdOptions::cellVoltageR;
    case SubpixelKind::Green: return &LcdOptions::cellVoltageG;
    case SubpixelKind::Blue: break;
    }
    // Blue breaks out of the switch to here, so every path returns a field.
    return &LcdOptions::cellVoltageB;
}

} // namespace

int CellVoltageOf(const LcdOptions &options, SubpixelKind kind)
{
    return options.*CellVoltageField(kind);
}

void SetCellVoltage(LcdOptions &options, SubpixelKind kind, int millivolts)
{
    options.*CellVoltageField(kind) = millivolts;
}

// Rounded to the nearest, ties to even, as every number the panel shows.
int SubpixelValueAt(int millivolts)
{
    return static_cast<int>(std::nearbyint(100 * TnTransmission(millivolts / 1000.0)));
}

int MillivoltsForValue(int value)
{
    return static_cast<int>(std::nearbyint(1000 * TnVoltageFor(value / 100.0)));
}

int ValueOf(const LcdOptions &options, SubpixelKind kind)
{
    return SubpixelValueAt(CellVoltageOf(options, kind));
}

void SetValue(LcdOptions &options, SubpixelKind kind, int value)
{
    SetCellVoltage(options, kind, MillivoltsForValue(value));
}

// Computed in double and only then narrowed, so that e.g. 50 gives exactly 7.5 per molecule.
float TwistAngle(int value)
{
    return static_cast<float>(value * 90.0 / 100.0);
}

float CrystalStep(int value)
{
    return static_cast<float>(value * 90.0 / 100.0 / 6.0);
}

float ExitHeight(int value)
{
    return static_cast<float>(value * 1.3 / 100.0);
}

float MalusExitHeight(int analyserTurn)
{
    // A turn of 30 leaves 60 degrees between the directions: cos² is 0.25 and the height 0.325.
    return static_cast<float>(1.3 * MalusTransmission(90.0 - analyserTurn));
}
