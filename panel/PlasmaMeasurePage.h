#pragma once

#include "PlasmaOptions.h"
#include "ReadoutColumn.h"
#include "SubfieldClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <optional>

class PanelTranslations;
class PlasmaMeasuring;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class SpinEdit;
class SubfieldVoltageView;

// "Measure Plasma": the cell's grey levels made of subfields in time. The timeline under the
// model and its clock (paused, one subfield at a time, slowed), the readouts of the bits, the lit
// subfields and the share of the period the cell glows, and the voltage across the cell during
// one subfield.
class PlasmaMeasurePage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QCheckBox *SubfieldTimeline = nullptr;
    SpinEdit *GreyLevelR = nullptr;
    SpinEdit *GreyLevelG = nullptr;
    SpinEdit *GreyLevelB = nullptr;
    QPushButton *SubfieldPauseBtn = nullptr;  // down while the period's time stands
    QPushButton *SubfieldStepBtn = nullptr;
    QComboBox *SubfieldSpeedBox = nullptr;    // 1x, 1/4, 1/10
    SubfieldVoltageView *VoltageView = nullptr;
    // Room below for the recorded points' table and plot of mean brightness against grey level.
    QWidget *PlasmaMeasuringArea = nullptr;
    QComboBox *PlottedChannel = nullptr;  // the cell colour whose points are taken
    PlasmaMeasuring *PlasmaRecordedPoints = nullptr;

    // Pauses and moves the present moment to the next subfield's sustain phase.
    void SubfieldStepBtnClick();

protected:
    ~PlasmaMeasurePage() = default;
    void BuildPlasmaMeasurePage(QWidget *page, PanelTranslations &texts, std::function<PlasmaOptions()> readOptions);
    void ReadPlasmaMeasureOptions(PlasmaOptions &options) const;

private:
    void RunClock();
    void ShowReadouts();

    std::function<PlasmaOptions()> m_readOptions;
    SubfieldClock m_clock;
    QElapsedTimer m_sinceRun;
    QLabel *m_text = nullptr;
    std::optional<ReadoutColumn> m_readouts;
};
