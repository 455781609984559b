#pragma once

#include "BeamMeasures.h"
#include "MeasuringSetup.h"

// The tube's experiments, a table each: with the plates, then with the coils. A point holds the
// anode voltage, the vertical drive and where the beam lands; y goes against the drive or
// against 1/U_A (plates) or 1/√U_A (coils).
std::vector<MeasuringSetup> TubeExperiments();
int TubeExperimentIndex(Deflector deflector);

// The point the beam gives now; none where the glass stops it short of the screen.
MeasuredRow TubePoint(const BeamMeasures &measures);
