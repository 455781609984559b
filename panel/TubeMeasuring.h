#pragma once

#include "BeamMeasures.h"
#include "MeasuringPanels.h"

// The tube's recorded points: the anode voltage, the vertical drive and where the beam lands,
// y against the drive or against 1/U_A (plates) or 1/√U_A (coils). Plates and coils keep a
// table each, shown while that deflector is chosen.
class TubeMeasuring : public MeasuringPanels {
    Q_OBJECT
public:
    explicit TubeMeasuring(QWidget *parent);

    // The beam now, while the page shows: the current point of the deflector's panel, which
    // shows.
    void Show(const BeamMeasures &measures, ColourScheme colours);

    // None until the page has shown.
    MeasuringPanel *Panel(Deflector deflector) const;
};
