#pragma once

#include "BeamMeasures.h"
#include "ReadoutColumn.h"

// The measuring page's readouts, in its order: anode voltage, the two drives (plate voltages or
// coil currents), the electrons' speed and its classical value, their time of flight, the two
// deflections, and where the beam stops. Numbers in the locale's form.
std::vector<Readout> MeasureReadouts(const BeamMeasures &measures, const QLocale &locale);

// The page's words on the tube the readouts measure, from its numbers.
QString MeasuredTubeText(const QLocale &locale);
