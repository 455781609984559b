#pragma once

#include "SceneColours.h"

// The plasma controls of the control panel as the scene reads them, once per frame.
struct PlasmaOptions {
    int pixelsX = 1;           // PlasmaPixelsX as read from its text: NX
    int pixelsY = 1;           // PlasmaPixelsY: NY
    int translateLayers = 0;   // PlasmaTranslateLayers, 0 to 200: T
    bool hideRibs = false;     // HideRibs
    bool showCaptions = false; // showCaptionsPlasma
    ColourScheme colours = ColourScheme::Normal;  // "Projector Colours"
};
