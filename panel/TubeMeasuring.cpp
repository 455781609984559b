/*
 * Showing a point and looking up a panel both go through TubeExperimentIndex, so a deflector
 * reaches the same base-class panel either way.
 */
#include "TubeMeasuring.h"

#include "TubeExperiments.h"

TubeMeasuring::TubeMeasuring(QWidget *parent)
    : MeasuringPanels(TubeExperiments, parent)
{
}

void TubeMeasuring::Show(const BeamMeasures &measures, ColourScheme colours)
{
    MeasuringPanels::Show(TubeExperimentIndex(measures.deflector), TubePoint(measures), colours);
}

MeasuringPanel *TubeMeasuring::Panel(Deflector deflector) const
{
    return MeasuringPanels::Panel(TubeExperimentIndex(deflector));
}
