#pragma once

#include "TubeControls.h"

// The ranges of the panel's number controls. The panel is built with them and the command line
// and lessons check their values against them, so all accept the same numbers. The deflection
// tracks' ranges depend on the tube kind (DeflectionTrackRange).
constexpr TrackRange ColourRange{0, 100};
constexpr TrackRange AutoIntervalRange{1, 1000};
constexpr TrackRange AutoStepRange{1, 10};
constexpr TrackRange BeamProgressRange{0, 3};
constexpr TrackRange AnodeVoltageRange{500, 5000};  // volts
constexpr TrackRange LightProgressRange{0, 5};
constexpr TrackRange CellVoltageRange{0, 5000};     // millivolts RMS
constexpr TrackRange LightMeterRange{0, 3};         // off, behind red, green, blue
constexpr TrackRange AnalyserAngleRange{0, 90};     // degrees
constexpr TrackRange PlasmaPixelsRange{1, 9999};
constexpr TrackRange LayerShiftRange{0, 200};
constexpr TrackRange GreyLevelRange{0, 255};
