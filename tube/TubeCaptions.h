#pragma once

#include "TubeOptions.h"

#include <string>
#include <vector>

struct CaptionLabel {
    std::u16string text;
    float x = 0;
    float y = 0;
    float size = 0;

    bool operator==(const CaptionLabel &) const = default;
};

// The scene's captions in drawing order (z = 0), each showing its part's name or its number
// after its own check box; whether captions are shown at all is the caller's test.
std::vector<CaptionLabel> TubeCaptionLabels(const TubeOptions &options);
