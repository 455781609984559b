#pragma once

#include "ModelTime.h"
#include "TubeOptions.h"

#include <QCoreApplication>

class ColorTrackBar;
class QCheckBox;
class QComboBox;
class PanelTranslations;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QWidget;
class RadioGroup;
class SpinEdit;

// "Beam Options": the tube's power, its beam deflected by hand or automatically (with the sweep's
// time: paused, one tick at a time, slowed), the beams' colours and how far they have got, in a
// box that scrolls.
class BeamOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *EinschaltenBtn = nullptr;
    QLabel *horizontalLbl = nullptr;
    QSlider *horizontalTrack = nullptr;
    QLabel *verticalLbl = nullptr;
    QSlider *verticalTrack = nullptr;
    RadioGroup *AblenkungRBs = nullptr;
    QPushButton *AutoAblenkung = nullptr;
    QSlider *AblenkungSpeedTrack = nullptr;
    SpinEdit *AutoAblenkungStep = nullptr;
    QPushButton *SweepPauseBtn = nullptr;  // down while the sweep is paused
    QPushButton *SweepStepBtn = nullptr;
    QComboBox *SweepSpeedBox = nullptr;    // 1x, 1/4, 1/10
    QCheckBox *ColorElectronsCheck = nullptr;
    ColorTrackBar *ColorTrackR = nullptr;
    ColorTrackBar *ColorTrackG = nullptr;
    ColorTrackBar *ColorTrackB = nullptr;
    QSlider *TubeLightProgress = nullptr;

protected:
    ~BeamOptionsPage() = default;
    void BuildBeamOptionsPage(QWidget *page, PanelTranslations &texts);
    // The power button's caption says what pressing it does.
    void ShowPowerState();
    void ReadBeamOptions(TubeOptions &options) const;
    ModelTime ReadSweepTime() const;
};
