/*
 * Builds the LCD's two panel pages, reads them back as LcdOptions and keeps the mixed-colour
 * swatch in step with the three colour bars. A bar's move leads to UpdateSwatch, which stores the
 * mix in m_swatchColor, and on to UpdateSwatchFill, which paints it.
 */
#include "SettingsForm.h"

#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "LCDForm.h"
#include "Placement.h"
#include "SwatchColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>

// StrahlenLCDTab and OptionsLCD must exist before this runs, and it must run before
// ConnectHandlers, which connects the bars and boxes made here.
void TSettingsForm::BuildLcdPages()
{
    LCDTurnedOn = Named("LCDTurnedOn", Captioned(Place<QCheckBox>(StrahlenLCDTab, 11, 15, 97, 17), QT_TR_NOOP("Turn On")));
    LCDColorR = Named("LCDColorR", Place<ColorTrackBar>(StrahlenLCDTab, -1, 55, 161, 24, QColor(255, 0, 0), 0));
    LCDColorG = Named("LCDColorG", Place<ColorTrackBar>(StrahlenLCDTab, -1, 85, 161, 24, QColor(0, 128, 0), 0));
    LCDColorB = Named("LCDColorB", Place<ColorTrackBar>(StrahlenLCDTab, -1, 115, 161, 24, QColor(0, 0, 255), 0));
    AccessibleName(LCDColorR, QT_TR_NOOP("Red subpixel"));
    AccessibleName(LCDColorG, QT_TR_NOOP("Green subpixel"));
    AccessibleName(LCDColorB, QT_TR_NOOP("Blue subpixel"));
    Panel1 = Place<QFrame>(StrahlenLCDTab, 160, 55, 46, 84);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    ColorShape = Place<QWidget>(Panel1, 0, 0, 46, 84);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // swatch would show nothing of UpdateSwatchFill.
    ColorShape->setAutoFillBackground(true);
    AccessibleName(ColorShape, QT_TR_NOOP("Mixed colour"));
    // No bar has signalled a move yet, so the starting m_swatchColor has to be painted here.
    UpdateSwatchFill();
    auto *label9 = SizedCaption(PlaceLabel<QLabel>(StrahlenLCDTab, 11, 181, QString()), QT_TR_NOOP("Light Progress"));
    LCDLightProgress = Named("LCDLightProgress", PlaceTrack(StrahlenLCDTab, 3, 200, 203, 45, LightProgressRange.minimum, LightProgressRange.maximum, 0, 1));
    AccessibleName(LCDLightProgress, QT_TR_NOOP("Light Progress"));
    label9->setBuddy(LCDLightProgress);

    showCaptionsLCD = Named("showCaptionsLCD", Captioned(Place<QCheckBox>(OptionsLCD, 3, 21, 97, 17), QT_TR_NOOP("Captions")));
    ShowPixelR = Named("ShowPixelR", Captioned(Place<QCheckBox>(OptionsLCD, 3, 70, 126, 17), QT_TR_NOOP("Show Subpixel R")));
    ShowPixelG = Named("ShowPixelG", Captioned(Place<QCheckBox>(OptionsLCD, 3, 93, 118, 17), QT_TR_NOOP("Show Subpixel G")));
    ShowPixelB = Named("ShowPixelB", Captioned(Place<QCheckBox>(OptionsLCD, 3, 116, 118, 17), QT_TR_NOOP("Show Subpixel B")));
    fullSizedPixels = Named("fullSizedPixels", Captioned(Place<QCheckBox>(OptionsLCD, 11, 139, 110, 17), QT_TR_NOOP("Full Size")));
    // Green is the one subpixel box ticked at the start.
    ShowPixelG->setChecked(true);
}

LcdOptions TSettingsForm::CurrentLcdOptions() const
{
    LcdOptions options;
    options.showPixelR = ShowPixelR->isChecked();
    options.showPixelG = ShowPixelG->isChecked();
    options.showPixelB = ShowPixelB->isChecked();
    options.showCaptions = showCaptionsLCD->isChecked();
    options.turnedOn = LCDTurnedOn->isChecked();
    options.lightProgress = LCDLightProgress->value();
    options.colorR = LCDColorR->Position();
    options.colorG = LCDColorG->Position();
    options.colorB = LCDColorB->Position();
    options.colours = CurrentColourScheme();
    return options;
}

void TSettingsForm::UpdateSwatchFill()
{
    QPalette palette = ColorShape->palette();
    // m_swatchColor holds red in its lowest byte, then green, then blue: 0xFF8000 gives red 0,
    // green 128 and blue 255. QRgb has red and blue the other way round, so the value cannot go to
    // QColor whole.
    palette.setColor(QPalette::Window, QColor(m_swatchColor & 0xFF, (m_swatchColor >> 8) & 0xFF,
                                              (m_swatchColor >> 16) & 0xFF));
    ColorShape->setPalette(palette);
}

// All three bars recolour the swatch from all three positions, whichever moved.
void TSettingsForm::UpdateSwatch()
{
    // The leading :: picks the free function, not a class member. The result is stored first
    // because UpdateSwatchFill reads the member.
    m_swatchColor = ::SwatchColor(LCDColorR->Position(), LCDColorG->Position(), LCDColorB->Position());
    UpdateSwatchFill();
}

void TSettingsForm::LCDColorRPosChange() { UpdateSwatch(); }
void TSettingsForm::LCDColorGPosChange() { UpdateSwatch(); }
void TSettingsForm::LCDColorBPosChange() { UpdateSwatch(); }

void TSettingsForm::fullSizedPixelsClick()
{
    if (LCDForm)
        LCDForm->SetFullSize(fullSizedPixels->isChecked());
}
