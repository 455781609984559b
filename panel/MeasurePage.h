#pragma once

#include "ReadoutColumn.h"
#include "TubeOptions.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

class PanelTranslations;
class QCheckBox;
class QLabel;
class QWidget;
class TubeMeasuring;

// "Measure": the open tube in volts and millimetres, read off the real tube its numbers describe,
// live while the page shows, and the switch of the screen's millimetre graticule.
class MeasurePage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QCheckBox *GraticuleCheck = nullptr;
    // Room below the readouts for the recorded points' table and plot.
    QWidget *MeasuringArea = nullptr;
    TubeMeasuring *RecordedPoints = nullptr;

protected:
    ~MeasurePage() = default;
    void BuildMeasurePage(QWidget *page, PanelTranslations &texts, std::function<TubeOptions()> readOptions);
    void ReadMeasureOptions(TubeOptions &options) const;

private:
    void ShowMeasures();

    std::function<TubeOptions()> m_readOptions;
    QLabel *m_tubeText = nullptr;
    std::optional<ReadoutColumn> m_readouts;
};
