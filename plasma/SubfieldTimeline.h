#pragma once

#include <GL/gl.h>

#include <array>

#include "PlasmaOptions.h"

// The picture period along the bottom of the window, in the window's own pixels: for each channel
// (red, green, blue from the top) a row of the eight subfields as boxes whose widths are their
// times, the lit ones filled in the channel's colour (fully over the sustain phase, dimmer over
// the addressing) and the others grey, the weights above them and a cursor at the present
// moment.

struct PixelRect {
    float left, bottom, width, height;  // GL window coordinates, origin at the bottom left
};

struct TimelineLayout {
    PixelRect band;     // the strip behind it all
    float timeLeft;     // x of the period's start
    float timeWidth;    // pixels for the whole period
    std::array<float, 3> rowBottom;  // red, green, blue
    float rowHeight;
    float labelBottom;  // of the weights
    float labelSize;

    // Subfield of a channel's row, or one of its phases.
    PixelRect Subfield(int channel, int subfield) const;
    PixelRect Sustain(int channel, int subfield) const;
    float XAt(double timeUs) const;
};

TimelineLayout SubfieldTimelineLayout(int windowWidth, float pixelScale);

// Draws it over the frame and puts the projection, model view and depth test back. Leaves
// blending on (source alpha, one minus source alpha), texturing off, depth writes on, the line
// width as it was.
void DrawSubfieldTimeline(const PlasmaOptions &options, GLuint fontTexture, float pixelScale);
