#pragma once

#include "LcdOptions.h"
#include "SubpixelValues.h"

#include <optional>
#include <vector>

// One subpixel as the measuring page reads it: its voltage, what the model draws of its
// molecules (in degrees), and the share of the light behind the rear polarizer that leaves
// through the front one.
struct SubpixelMeasures {
    SubpixelKind kind = SubpixelKind::Green;
    double volts = 0;
    double tilt = 0;          // of the molecules out of the layer's plane: the model keeps them flat
    double twist = 0;         // from the first molecule's turn to the last's, as drawn
    double transmission = 0;  // 0 to 1
};

// Malus's law: the crystal switched fully on, so the light reaches the front polarizer as the rear
// one let it through; phi is the angle between the front polarizer's axis and that polarization.
struct MalusMeasures {
    int analyserTurn = 0;  // degrees from crossed
    double phi = 90;
    double transmission = 0;  // cos²(phi)
};

struct LcdMeasures {
    std::vector<SubpixelMeasures> shown;  // red, green, blue, those drawn
    std::optional<MalusMeasures> malus;
    // What the light meter reads: the share of the light behind the rear polarizer that reaches
    // it, 0 with the backlight off; nothing while it is off.
    std::optional<double> meter;
    bool backlightOn = false;
};

SubpixelMeasures MeasureSubpixel(const LcdOptions &options, SubpixelKind kind);
// The share that leaves a subpixel through its front polarizer, the backlight on or not.
double LightLeaving(const LcdOptions &options, SubpixelKind kind);
std::optional<double> MeterReading(const LcdOptions &options);
// The subpixel the meter sits behind, if it is placed.
std::optional<SubpixelKind> MeteredSubpixel(const LcdOptions &options);
LcdMeasures MeasureLcd(const LcdOptions &options);
