#pragma once

#include <cstdint>

#include "LcdOptions.h"

enum class SubpixelKind : std::uint8_t { Red = 0, Green = 1, Blue = 2 };

struct SubpixelColor {
    float red, green, blue;
};

// The colour of the subpixel's filter and of the light it lets through.
SubpixelColor PrimaryColorOf(SubpixelKind kind);
// The subpixel's value V, 0 to 100: the position of its colour track bar.
int ValueOf(const LcdOptions &options, SubpixelKind kind);

// What V does to the subpixel. Angles in degrees, the height in scene units.
float TwistAngle(int value);   // how far light leaving the crystal is turned, 0 to 90
float CrystalStep(int value);  // the turn from one of the six crystal molecules to the next
float ExitHeight(int value);   // height D of the light leaving the panel, 0 to 1.3
