#pragma once

#include "PartTable.h"
#include "SubpixelValues.h"

// What the LCD scene marks its drawing with: the layers every subpixel shares, the colour filter
// that makes each subpixel the one it is, and the light's stages.
enum class LcdPart {
    LightSource,
    PolarizerRear,
    ElectrodeRear,
    LiquidCrystal,
    CrystalMolecules,
    ElectrodeFront,
    ColourFilterRed,
    ColourFilterGreen,
    ColourFilterBlue,
    PolarizerFront,
    UnpolarizedLight,
    PolarizedLight,
    TurnedLight,
    ColouredLight,
    LeavingLight,
    LightMeter,
};

// Texts in the translation context "LcdParts".
PartTable LcdParts();

constexpr int MarkOf(LcdPart part)
{
    return static_cast<int>(part);
}

LcdPart ColourFilterOf(SubpixelKind kind);
