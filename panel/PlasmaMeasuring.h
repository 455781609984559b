#pragma once

#include "MeasuringPanels.h"
#include "PlasmaOptions.h"

// The plasma cell's recorded points: a cell colour's mean brightness, in per cent of full, against
// its grey level, a table for each colour. The subfields' weights make it a line through the
// origin.
class PlasmaMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    explicit PlasmaMeasuring(QWidget *parent);

    // The cell of that colour now (0 red, 1 green, 2 blue), while the page shows.
    void Show(const PlasmaOptions &options, int channel);
};
