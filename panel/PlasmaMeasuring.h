#pragma once

#include "MeasuringPanels.h"
#include "PlasmaOptions.h"

// The plasma cell's recorded points: the red cell's mean brightness, in per cent of full, against
// its grey level. The subfields' weights make it a line through the origin.
class PlasmaMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    explicit PlasmaMeasuring(QWidget *parent);

    // The cell now, while the page shows.
    void Show(const PlasmaOptions &options);
};
