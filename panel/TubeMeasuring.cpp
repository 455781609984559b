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

void TubeMeasuring::ChooseXAxis(XAxis axis)
{
    for (Deflector deflector : {Deflector::Plates, Deflector::Coils})
        MeasuringPanels::ChooseXAxis(TubeExperimentIndex(deflector), axis);
}

MeasuringPanel *TubeMeasuring::Panel(Deflector deflector) const
{
    return MeasuringPanels::Panel(TubeExperimentIndex(deflector));
}
