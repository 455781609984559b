#pragma once

#include <cstdint>

#include "LcdOptions.h"

enum class SubpixelKind : std::uint8_t { Red = 0, Green = 1, Blue = 2 };

struct SubpixelColor {
    float red, green, blue;
};

// The colour of the subpixel's filter and of the light it lets through.
SubpixelColor PrimaryColorOf(SubpixelKind kind);

// The subpixel's cell voltage in millivolts, the state its track is a view of.
int CellVoltageOf(const LcdOptions &options, SubpixelKind kind);
void SetCellVoltage(LcdOptions &options, SubpixelKind kind, int millivolts);

// The track's value for a cell voltage: the light the cell lets through, in whole per cent of the
// light behind the rear polarizer (the TN curve of physics/LiquidCrystalCell.h), 0 at 5 V.
int SubpixelValueAt(int millivolts);
// The other way round, to the millivolt: SubpixelValueAt(MillivoltsForValue(v)) is v again.
int MillivoltsForValue(int value);

// The subpixel's value V, 0 to 100: the position of its colour track bar.
int ValueOf(const LcdOptions &options, SubpixelKind kind);
// Moves the subpixel's track to V: its voltage becomes MillivoltsForValue(V).
void SetValue(LcdOptions &options, SubpixelKind kind, int value);

// What V does to the subpixel. Angles in degrees, the height in scene units.
float TwistAngle(int value);   // how far light leaving the crystal is turned, 0 to 90
float CrystalStep(int value);  // the turn from one of the six crystal molecules to the next
float ExitHeight(int value);   // height D of the light leaving the panel, 0 to 1.3
// In Malus's law, with the front polarizer turned by that angle from crossed: D·cos²(phi) of the
// full height, phi = 90° - turn the angle between its axis and the light's polarization.
float MalusExitHeight(int analyserTurn);
