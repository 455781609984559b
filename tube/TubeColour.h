#pragma once

// A colour as glColor4f takes it. Components may exceed 1: GL clamps them when drawing.
struct TubeColour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    bool operator==(const TubeColour &) const = default;
};
