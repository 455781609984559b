#pragma once

#include "SceneColours.h"

// Where the light meter sits: nowhere, or behind the front polarizer of one subpixel.
enum class MeterPlace { Off = 0, Red = 1, Green = 2, Blue = 3 };

// The LCD controls of the control panel as the scene reads them, once per frame.
struct LcdOptions {
    bool showPixelR = false;    // ShowPixelR
    bool showPixelG = true;     // ShowPixelG
    bool showPixelB = false;    // ShowPixelB
    bool showCaptions = false;  // showCaptionsLCD
    bool turnedOn = false;      // LCDTurnedOn
    int lightProgress = 0;      // LCDLightProgress, 0 to 5
    // The subpixels' state: the RMS voltage across each cell, in millivolts, 0 to 5000. Their
    // tracks LCDColorR, G, B (0 to 100) are its other view, the light the cell lets through
    // (ValueOf); full voltage, the tracks' 0, is where the panel starts.
    int cellVoltageR = 5000;    // CellVoltageR
    int cellVoltageG = 5000;    // CellVoltageG
    int cellVoltageB = 5000;    // CellVoltageB
    MeterPlace lightMeter = MeterPlace::Off;  // LightMeter
    // Malus's law: the crystal switched fully on, the front polarizer turned from its place.
    bool malus = false;         // MalusCheck
    int analyserTurn = 0;       // AnalyserAngle, degrees 0 to 90 from crossed towards parallel
    ColourScheme colours = ColourScheme::Normal;  // "Projector Colours"
};
