/*
 * Lays out the backlight switch, three colour bars, a swatch and a progress slider at fixed
 * coordinates, and keeps the swatch's colour in m_swatchColor. UpdateSwatch mixes a new colour
 * from the bars' positions and UpdateSwatchFill paints whatever colour is stored. The build step
 * has to run before the other methods, because the control pointers are null until then.
 */
#include "LcdLightPage.h"

#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "SwatchColor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>

void LcdLightPage::BuildLcdLightPage(QWidget *page, PanelTranslations &texts)
{
    LCDTurnedOn = Named("LCDTurnedOn", texts.Captioned(Place<QCheckBox>(page, 11, 15, 97, 17), QT_TR_NOOP("Turn On")));
    // The bars end at x -1 + 161 = 160, where the swatch's panel begins, and run from y 55 to 115
    // + 24 = 139, the panel's own height.
    LCDColorR = Named("LCDColorR", Place<ColorTrackBar>(page, -1, 55, 161, 24, QColor(255, 0, 0), 0));
    LCDColorG = Named("LCDColorG", Place<ColorTrackBar>(page, -1, 85, 161, 24, QColor(0, 128, 0), 0));
    LCDColorB = Named("LCDColorB", Place<ColorTrackBar>(page, -1, 115, 161, 24, QColor(0, 0, 255), 0));
    texts.AccessibleName(LCDColorR, QT_TR_NOOP("Red subpixel"));
    texts.AccessibleName(LCDColorG, QT_TR_NOOP("Green subpixel"));
    texts.AccessibleName(LCDColorB, QT_TR_NOOP("Blue subpixel"));
    Panel1 = Place<QFrame>(page, 160, 55, 46, 84);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    ColorShape = Place<QWidget>(Panel1, 0, 0, 46, 84);
    // Without this the widget would not paint its palette's Window colour, which is how the swatch
    // gets its fill.
    ColorShape->setAutoFillBackground(true);
    texts.AccessibleName(ColorShape, QT_TR_NOOP("Mixed colour"));
    // Paints the stored white; UpdateSwatch here would mix the bars' starting zeros instead.
    UpdateSwatchFill();
    auto *label9 = texts.SizedCaption(PlaceLabel<QLabel>(page, 11, 181, QString()), QT_TR_NOOP("Light Progress"));
    LCDLightProgress = Named("LCDLightProgress", PlaceTrack(page, 3, 200, 203, 45, LightProgressRange.minimum, LightProgressRange.maximum, 0, 1));
    texts.AccessibleName(LCDLightProgress, QT_TR_NOOP("Light Progress"));
    label9->setBuddy(LCDLightProgress);
}

void LcdLightPage::UpdateSwatchFill()
{
    QPalette palette = ColorShape->palette();
    // Red is the lowest byte, so 0x0080FF comes apart as red 255, green 128, blue 0.
    palette.setColor(QPalette::Window, QColor(m_swatchColor & 0xFF, (m_swatchColor >> 8) & 0xFF,
                                              (m_swatchColor >> 16) & 0xFF));
    ColorShape->setPalette(palette);
}

void LcdLightPage::UpdateSwatch()
{
    m_swatchColor = ::SwatchColor(LCDColorR->Position(), LCDColorG->Position(), LCDColorB->Position());
    UpdateSwatchFill();
}

void LcdLightPage::ReadLightOptions(LcdOptions &options) const
{
    options.turnedOn = LCDTurnedOn->isChecked();
    options.lightProgress = LCDLightProgress->value();
}
