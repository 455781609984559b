#pragma once

#include "PlasmaOptions.h"

#include <QCoreApplication>

class PanelTranslations;
class QCheckBox;
class QSlider;
class QWidget;
class SpinEdit;

// "Options Plasma": the grid's size, the ribs, the captions and how far the layers are pulled
// apart.
class PlasmaOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    SpinEdit *PlasmaPixelsX = nullptr;
    SpinEdit *PlasmaPixelsY = nullptr;
    QCheckBox *HideRibs = nullptr;
    QCheckBox *showCaptionsPlasma = nullptr;
    QSlider *PlasmaTranslateLayers = nullptr;

protected:
    ~PlasmaOptionsPage() = default;
    void BuildPlasmaPage(QWidget *page, PanelTranslations &texts);
    void ReadPlasmaOptions(PlasmaOptions &options) const;
};
