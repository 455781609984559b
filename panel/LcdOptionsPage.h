#pragma once

#include "LcdOptions.h"

#include <QCoreApplication>

class PanelTranslations;
class QCheckBox;
class QWidget;

// "Options LCD": the captions, which subpixels are drawn, and the pixel at full size.
class LcdOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QCheckBox *showCaptionsLCD = nullptr;
    QCheckBox *ShowPixelR = nullptr;
    QCheckBox *ShowPixelG = nullptr;
    QCheckBox *ShowPixelB = nullptr;
    QCheckBox *fullSizedPixels = nullptr;

protected:
    ~LcdOptionsPage() = default;
    void BuildOptionsLcdPage(QWidget *page, PanelTranslations &texts);
    void ReadLcdOptions(LcdOptions &options) const;
};
