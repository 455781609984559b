#pragma once

#include "SceneColours.h"

// The LCD controls of the control panel as the scene reads them, once per frame.
struct LcdOptions {
    bool showPixelR = false;    // ShowPixelR
    bool showPixelG = true;     // ShowPixelG
    bool showPixelB = false;    // ShowPixelB
    bool showCaptions = false;  // showCaptionsLCD
    bool turnedOn = false;      // LCDTurnedOn
    int lightProgress = 0;      // LCDLightProgress, 0 to 5
    int colorR = 0;             // LCDColorR, 0 to 100
    int colorG = 0;             // LCDColorG
    int colorB = 0;             // LCDColorB
    ColourScheme colours = ColourScheme::Normal;  // "Projector Colours"
};
