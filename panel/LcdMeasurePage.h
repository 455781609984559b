#pragma once

#include "LcdOptions.h"
#include "ReadoutColumn.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

class ColorTrackBar;
class LcdMeasuring;
class PanelTranslations;
class QCheckBox;
class QLabel;
class QSpinBox;
class RadioGroup;
class VoltageField;
class QWidget;

// "Measure LCD": the cells' voltages, the light meter and Malus's law, and what they give, read
// live while the page shows.
class LcdMeasurePage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    VoltageField *CellVoltageR = nullptr;
    VoltageField *CellVoltageG = nullptr;
    VoltageField *CellVoltageB = nullptr;
    RadioGroup *LightMeter = nullptr;
    QCheckBox *MalusCheck = nullptr;
    QSpinBox *AnalyserAngle = nullptr;
    // Room below the readouts for the recorded points' table and plot.
    QWidget *LcdMeasuringArea = nullptr;
    LcdMeasuring *LcdRecordedPoints = nullptr;

protected:
    ~LcdMeasurePage() = default;
    void BuildLcdMeasurePage(QWidget *page, PanelTranslations &texts, std::function<LcdOptions()> readOptions);
    void ReadLcdMeasureOptions(LcdOptions &options) const;

private:
    void ShowMeasures();

    std::function<LcdOptions()> m_readOptions;
    std::optional<ReadoutColumn> m_readouts;
};

// A subpixel's voltage and its track are two views of one state, the voltage: moving the track
// sets the voltage it stands for, and a new voltage moves the track to the light it lets through.
void CoupleVoltageAndTrack(VoltageField *voltage, ColorTrackBar *track);
