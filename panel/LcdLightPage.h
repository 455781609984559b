#pragma once

#include "LcdOptions.h"

#include <QCoreApplication>

class ColorTrackBar;
class PanelTranslations;
class QCheckBox;
class QFrame;
class QSlider;
class QWidget;

// "Light Options LCD": the backlight, the three subpixels' values with a swatch of the colour
// they mix, and how far the light has got.
class LcdLightPage {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    QCheckBox *LCDTurnedOn = nullptr;
    ColorTrackBar *LCDColorR = nullptr;
    ColorTrackBar *LCDColorG = nullptr;
    ColorTrackBar *LCDColorB = nullptr;
    QFrame *Panel1 = nullptr;
    QWidget *ColorShape = nullptr;
    QSlider *LCDLightProgress = nullptr;

    // The swatch's fill, red in the lowest byte; white until a bar first moves.
    int SwatchColor() const { return m_swatchColor; }

protected:
    ~LcdLightPage() = default;
    void BuildLcdLightPage(QWidget *page, PanelTranslations &texts);
    // All three bars recolour the swatch from all three positions, whichever moved.
    void UpdateSwatch();
    void ReadLightOptions(LcdOptions &options) const;

private:
    void UpdateSwatchFill();

    int m_swatchColor = 0xFFFFFF;
};
