#include "ModelExperiments.h"

#include "LcdExperiments.h"
#include "PlasmaExperiments.h"
#include "TubeExperiments.h"

std::vector<MeasuringSetup> ExperimentsOf(DisplayKind model)
{
    switch (model) {
    case DisplayKind::Tube: return TubeExperiments();
    case DisplayKind::Lcd: return LcdExperiments();
    case DisplayKind::Plasma: return PlasmaExperiments();
    }
    return {};
}

ExperimentNow ExperimentIn(DisplayKind model, const ControlState &state)
{
    switch (model) {
    case DisplayKind::Tube: {
        const BeamMeasures measures = MeasureBeam(state.tube);
        return {TubeExperimentIndex(measures.deflector), TubePoint(measures)};
    }
    case DisplayKind::Lcd: {
        const LcdMeasures measures = MeasureLcd(state.lcd);
        return {LcdExperimentOf(measures), LcdPoint(state.lcd, measures)};
    }
    case DisplayKind::Plasma: return {0, PlasmaPoint(state.plasma, 0)};
    }
    return {};
}
