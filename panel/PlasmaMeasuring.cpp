/*
 * Hands the shared measuring panels the point of the chosen cell colour, computed from the current
 * options.
 */
#include "PlasmaMeasuring.h"

#include "PlasmaExperiments.h"

PlasmaMeasuring::PlasmaMeasuring(QWidget *parent)
    : MeasuringPanels(PlasmaExperiments, parent)
{
}

void PlasmaMeasuring::Show(const PlasmaOptions &options, int channel)
{
    MeasuringPanels::Show(channel, PlasmaPoint(options, channel), options.colours);
}
