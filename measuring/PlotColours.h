#pragma once

#include "SceneColours.h"

#include <QColor>
#include <array>

// What the plot draws in each scheme: light on black beside the models' dark windows, dark on
// white for a projector.
struct PlotColourTable {
    SchemeColour background;
    SchemeColour ink;        // axes, ticks, words
    SchemeColour grid;
    SchemeColour point;      // a recorded point
    SchemeColour current;    // the point the model shows now
    SchemeColour predicted;  // the line the physics predicts
    SchemeColour fit;        // the line fitted through the origin
    // The named series' points and lines, in turn; each also has its own mark.
    std::array<SchemeColour, 6> series;
};

// The colour of the series at that place, the colours used again after the last.
const SchemeColour &SeriesColour(size_t index);

const PlotColourTable &PlotColours();

QColor ToQColor(const SceneColour &colour);
