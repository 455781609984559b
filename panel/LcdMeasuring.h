#pragma once

#include "LcdMeasures.h"
#include "MeasuringPanels.h"

// The LCD's recorded points (LcdExperiments), a table for the TN curve and one for Malus's law.
// A point needs the meter placed.
class LcdMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    explicit LcdMeasuring(QWidget *parent);

    // The cell now, measured from those options, while the page shows.
    void Show(const LcdOptions &options, const LcdMeasures &measures);
};
