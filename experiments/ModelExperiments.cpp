/*
 * Links the three models to their measuring experiments: which there are, which one a state shows
 * with its point, and which ones a lesson's plot belongs to. Experiments are passed around as
 * indices into the list ExperimentsOf returns, so reordering a model's list means changing the
 * indices here too.
 */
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
        // Measured once, so that the index and the point come from the same measurement.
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

PlottedExperiments ExperimentsPlotting(PlotAxis axis)
{
    // A tube plot belongs to plates and coils alike; the second number returned picks the x
    // choice, 0 for the drive and 1 for the inverse anode voltage.
    const std::vector<int> bothDeflectors{TubeExperimentIndex(Deflector::Plates), TubeExperimentIndex(Deflector::Coils)};
    switch (axis) {
    case PlotAxis::Drive: return {bothDeflectors, 0};
    case PlotAxis::InverseAnode: return {bothDeflectors, 1};
    case PlotAxis::CellVoltage: return {{TnCurveExperiment}, 0};
    case PlotAxis::SquaredCosine: return {{MalusExperiment}, 0};
    case PlotAxis::Angle: return {{MalusExperiment}, 1};
    case PlotAxis::GreyLevel: return {{0}, 0};
    }
    return {};
}
