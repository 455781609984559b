#pragma once

#include "SceneColours.h"

#include <array>

// The plasma controls of the control panel as the scene reads them, once per frame.
struct PlasmaOptions {
    int pixelsX = 1;           // PlasmaPixelsX as read from its text: NX
    int pixelsY = 1;           // PlasmaPixelsY: NY
    int translateLayers = 0;   // PlasmaTranslateLayers, 0 to 200: T
    bool hideRibs = false;     // HideRibs
    bool showCaptions = false; // showCaptionsPlasma
    ColourScheme colours = ColourScheme::Normal;  // "Projector Colours"
    // The subfields in time: the grey level of each channel (GreyLevelR, G, B), whether the
    // timeline shows (SubfieldTimeline), and the present moment of the picture period, which the
    // panel's clock moves; while the timeline is off the cells are drawn as they always were.
    std::array<int, 3> greyLevels{255, 255, 255};  // red, green, blue, 0 to 255
    bool subfieldTimeline = false;
    double periodTimeUs = 0;
};
