#pragma once

#include "LcdMeasures.h"
#include "MeasuringPanels.h"

// The LCD's recorded points, what the light meter reads: against the metered cell's voltage,
// on the TN curve, or with Malus's law against cos²(phi) or phi. A point needs the meter placed.
class LcdMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    enum Experiment { TnCurve, Malus };

    // What the meter's reading is plotted against: the TN curve's one x, Malus's two.
    enum XAxis { AgainstVoltage, AgainstSquaredCosine, AgainstAngle };

    explicit LcdMeasuring(QWidget *parent);

    void ChooseXAxis(XAxis axis);

    // The cell now, measured from those options, while the page shows.
    void Show(const LcdOptions &options, const LcdMeasures &measures);
};
