#pragma once

#include "SceneColours.h"

// The tube controls of the control panel as the scene reads them, once per frame.
struct TubeOptions {
    bool braunTube = true;         // BraunBtn down; up means the television tube
    int deflectionKind = 0;        // AblenkungRBs item index: 0 electrodes, otherwise coils
    int horizontal = 0;            // horizontalTrack position h
    int horizontalMax = 100;       // and its maximum hMax
    int vertical = 0;              // verticalTrack position v
    int verticalMax = 100;         // and its maximum vMax
    bool model3D = false;          // Model3DCheck
    bool powerOn = false;          // EinschaltenBtn down
    bool blackScreen = false;      // BlackScreen
    bool shadowMask = false;       // LochmaskeCheck
    bool maskCloseUp = false;      // MaskCloseUpCheck: one mask hole instead of the colour tube
    bool showCaptions = false;     // showCaptionsRoehre
    bool cathodeCaption = false;   // KathodeCaption
    bool anodeCaption = false;     // AnodeCaption
    bool deflectionCaption = false;  // AblenkungCaption
    bool screenCaption = false;    // LeuchtschirmCaption
    int beamProgress = 3;          // TubeLightProgress, 0 to 3
    bool colorElectrons = false;   // ColorElectronsCheck
    int colorR = 100;              // ColorTrackR, 0 to 100
    int colorG = 100;              // ColorTrackG
    int colorB = 100;              // ColorTrackB
    int anodeVoltage = 2000;       // AnodeVoltage, volts
    bool graticule = false;        // GraticuleCheck: the millimetre scale on the screen
    ColourScheme colours = ColourScheme::Normal;  // "Projector Colours"
};
