#pragma once

#include "SceneColours.h"

#include <QColor>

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
};

const PlotColourTable &PlotColours();

QColor ToQColor(const SceneColour &colour);
