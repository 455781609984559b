#pragma once

#include "MeasuringSetup.h"
#include "PlasmaOptions.h"

// The plasma cell's experiments, one for each cell colour (0 red, 1 green, 2 blue): its mean
// brightness, in per cent of full, against its grey level. The subfields' weights make it a
// line through the origin.
std::vector<MeasuringSetup> PlasmaExperiments();

// The point the cell of that colour gives now.
MeasuredRow PlasmaPoint(const PlasmaOptions &options, int channel);
