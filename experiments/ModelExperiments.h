#pragma once

#include "DisplayKind.h"
#include "Lesson.h"
#include "MeasuringSetup.h"
#include "ModelControls.h"

// A model's experiments, in the order its measuring page keeps their tables.
std::vector<MeasuringSetup> ExperimentsOf(DisplayKind model);

// Which of them a state of the controls shows, and the point it gives (none: nothing to
// record). The plasma's is its red cells'.
struct ExperimentNow {
    int index = 0;
    MeasuredRow point;
};
ExperimentNow ExperimentIn(DisplayKind model, const ControlState &state);

// What a lesson's plot means on its model's page: the experiments it is drawn for (the tube's
// plates and coils alike) and which of their x choices it is.
struct PlottedExperiments {
    std::vector<int> experiments;
    int xChoice = 0;
};
PlottedExperiments ExperimentsPlotting(PlotAxis axis);
