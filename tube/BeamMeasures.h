#pragma once

#include "DeflectionLaw.h"
#include "TubeControls.h"
#include "TubeGlass.h"
#include "TubeOptions.h"

// The deflection on the real tube's screen, in metres, for a plate voltage (volts) or coil
// current (amperes) at an anode voltage: what the measuring page predicts.
double Deflection(Deflector deflector, double drive, double anodeVoltage);

// The plate voltage (volts) or coil current (amperes) that a deflection track's maximum stands
// for: at the reference voltage it puts the beam where the track's maximum always has.
double FullScaleDrive(Deflector deflector, DeflectionAxis axis, bool braunTube);

// What the measuring page reads off the real tube (DemonstrationTube.h) for the tube's controls:
// SI units throughout. Horizontal is positive to the right and vertical upwards, seen from in
// front of the screen.
struct BeamMeasures {
    Deflector deflector = Deflector::Plates;
    double anodeVoltage = 0;
    double horizontalDrive = 0;  // plate voltage or coil current
    double verticalDrive = 0;
    double speed = 0;            // relativistic
    double classicalSpeed = 0;
    double flightTime = 0;       // from the anode to the screen
    double horizontalDeflection = 0;  // on the screen's plane, metres
    double verticalDeflection = 0;
    BeamStop stop = BeamStop::Screen;  // the screen, or the glass the beam runs into first
};

BeamMeasures MeasureBeam(const TubeOptions &options);
