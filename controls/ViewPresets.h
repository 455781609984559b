#pragma once

#include "ViewPose.h"

#include <QString>
#include <array>

// The fixed viewing directions of the view buttons, by the name the command line uses.
struct ViewPreset {
    const char *name;
    float rotationX, rotationY, rotationZ;
};

inline constexpr std::array<ViewPreset, 7> ViewPresets{{
    {"above", 90, 0, 0},      // Button1
    {"below", -90, 0, 0},     // Button2
    {"front", 0, -90, 0},     // Button3
    {"behind", 0, 90, 0},     // Button4
    {"right", 0, 180, 0},     // Button5
    {"diagonal", 45, -45, 0}, // Button6
    {"left", 0, 0, 0},        // Button8
}};

// The preset of that name; the names above are the only ones.
const ViewPreset &ViewPresetNamed(const char *name);

// The preset a user named, or null; and every name, for the message when there is none.
const ViewPreset *FindViewPreset(const QString &name);
QString ViewPresetNames();

// The pose turned to the preset's direction; its place and scale stay.
void TurnToPreset(ViewPose &pose, const ViewPreset &preset);
