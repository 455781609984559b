#pragma once

#include "LcdMeasures.h"
#include "MeasuringSetup.h"

// The LCD's experiments, what the light meter reads: against the metered cell's voltage, on
// the TN curve; and with Malus's law against cos²(phi) or phi.
enum LcdExperiment { TnCurveExperiment, MalusExperiment };
std::vector<MeasuringSetup> LcdExperiments();
LcdExperiment LcdExperimentOf(const LcdMeasures &measures);

// The point the cell gives now, measured from those options; none without the light meter.
MeasuredRow LcdPoint(const LcdOptions &options, const LcdMeasures &measures);
