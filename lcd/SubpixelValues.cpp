/*
 * Maps a subpixel's kind to its colour and track bar value, and that value linearly to the angles
 * and height drawn for it.
 */
#include "SubpixelValues.h"

SubpixelColor PrimaryColorOf(SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return {1, 0, 0};
    case SubpixelKind::Green: return {0, 1, 0};
    case SubpixelKind::Blue: return {0, 0, 1};
    }
    // Reached only by a number cast to the enum that is none of its three kinds.
    return {0, 0, 0};
}

int ValueOf(const LcdOptions &options, SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return options.colorR;
    case SubpixelKind::Green: return options.colorG;
    case SubpixelKind::Blue: return options.colorB;
    }
    return 0;
}

// Computed in double and only then narrowed, so that e.g. 50 gives exactly 7.5 per molecule.
float TwistAngle(int value)
{
    return static_cast<float>(value * 90.0 / 100.0);
}

// Six steps add up to TwistAngle: 100 gives 15 per molecule and 90 in total.
float CrystalStep(int value)
{
    return static_cast<float>(value * 90.0 / 100.0 / 6.0);
}

float ExitHeight(int value)
{
    return static_cast<float>(value * 1.3 / 100.0);
}
