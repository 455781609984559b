#pragma once

#include "LcdMeasures.h"
#include "MeasuringPanels.h"

// The LCD's recorded points (LcdExperiments), a table for the TN curve and one for Malus's law.
// A point needs the meter placed.
class LcdMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    // What the meter's reading is plotted against: the TN curve's one x, Malus's two.
    enum XAxis { AgainstVoltage, AgainstSquaredCosine, AgainstAngle };

    explicit LcdMeasuring(QWidget *parent);

    void ChooseXAxis(XAxis axis);

    // The cell now, measured from those options, while the page shows.
    void Show(const LcdOptions &options, const LcdMeasures &measures);
};
