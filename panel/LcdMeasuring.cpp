/*
 * Picks the experiment that fits the measures and passes it to MeasuringPanels with the current
 * point, the colours and the text for a missing meter.
 */
#include "LcdMeasuring.h"

#include "LcdExperiments.h"

LcdMeasuring::LcdMeasuring(QWidget *parent)
    : MeasuringPanels(LcdExperiments, parent)
{
}

void LcdMeasuring::Show(const LcdOptions &options, const LcdMeasures &measures)
{
    MeasuringPanels::Show(LcdExperimentOf(measures), LcdPoint(options, measures), options.colours,
                          tr("No point without the light meter: place it behind a subpixel above."));
}
