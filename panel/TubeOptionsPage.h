#pragma once

#include "TubeControls.h"
#include "TubeOptions.h"

#include <QCoreApplication>

class PanelTranslations;
class QCheckBox;
class QSpinBox;
class QWidget;

// "Options Tube": the 3D model, the shadow mask and a close-up of one of its holes, the black
// screen and the captions, each of the four numbered until it is ticked; and the anode voltage the
// electrons are accelerated by.
class TubeOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QCheckBox *Model3DCheck = nullptr;
    QCheckBox *LochmaskeCheck = nullptr;
    QCheckBox *MaskCloseUpCheck = nullptr;
    QCheckBox *BlackScreen = nullptr;
    QCheckBox *showCaptionsRoehre = nullptr;
    QCheckBox *KathodeCaption = nullptr;
    QCheckBox *AnodeCaption = nullptr;
    QCheckBox *AblenkungCaption = nullptr;
    QCheckBox *LeuchtschirmCaption = nullptr;
    QSpinBox *AnodeVoltage = nullptr;

protected:
    ~TubeOptionsPage() = default;
    void BuildOptionsTubePage(QWidget *page, PanelTranslations &texts);
    // The part's name in place of its number; the box grows so that the whole name shows.
    void RenameCaptionBox(CaptionCheckBox which);
    void ReadTubeOptions(TubeOptions &options) const;
};
