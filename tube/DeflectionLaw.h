#pragma once

#include "TubeOptions.h"

// The anode voltage the tracks were laid out for: at it the beam lands where a track's position
// has always put it, and other voltages scale that landing point.
inline constexpr int ReferenceAnodeVoltage = 2000;

enum class Deflector { Plates, Coils };
// AblenkungRBs: item 0 the plates, any other item the coils, in both tube kinds.
Deflector DeflectorOf(const TubeOptions &options);

// How far the anode voltage moves the landing point out from the screen's middle, against the
// reference voltage: y goes with 1/U_A between plates and with 1/√U_A in a coil field. Exactly 1
// at the reference voltage.
double DeflectionFactor(Deflector deflector, int anodeVoltage);
double DeflectionFactor(const TubeOptions &options);
