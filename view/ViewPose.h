#pragma once

#include "DisplayKind.h"

// Angles in degrees, translations in scene units, Scale a factor. Nothing is limited or wrapped.
struct ViewPose {
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float TranslationX = 0;
    float TranslationY = 0;
    float TranslationZ = 0;
    float Scale = 0;

    bool operator==(const ViewPose &) const = default;
};

// The pose a window of this kind opens with, and the one the R key returns to.
ViewPose InitialPose(DisplayKind kind);
