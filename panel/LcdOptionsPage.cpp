/*
 * Places the check boxes for captions, subpixels and full size at fixed coordinates and copies
 * four of their states into the options; the boxes must be built before they are read.
 */
#include "LcdOptionsPage.h"

#include "PanelTranslations.h"
#include "Placement.h"

#include <QCheckBox>

void LcdOptionsPage::BuildOptionsLcdPage(QWidget *page, PanelTranslations &texts)
{
    showCaptionsLCD = Named("showCaptionsLCD", texts.Captioned(Place<QCheckBox>(page, 3, 21, 97, 17), QT_TR_NOOP("Captions")));
    ShowPixelR = Named("ShowPixelR", texts.Captioned(Place<QCheckBox>(page, 3, 70, 126, 17), QT_TR_NOOP("Show Subpixel R")));
    ShowPixelG = Named("ShowPixelG", texts.Captioned(Place<QCheckBox>(page, 3, 93, 118, 17), QT_TR_NOOP("Show Subpixel G")));
    ShowPixelB = Named("ShowPixelB", texts.Captioned(Place<QCheckBox>(page, 3, 116, 118, 17), QT_TR_NOOP("Show Subpixel B")));
    fullSizedPixels = Named("fullSizedPixels", texts.Captioned(Place<QCheckBox>(page, 11, 139, 110, 17), QT_TR_NOOP("Full Size")));
    // The other subpixel boxes start unchecked, so a fresh page shows green alone instead of an
    // empty pixel.
    ShowPixelG->setChecked(true);
}

// Overwrites these four fields and leaves the rest of options as it was; fullSizedPixels is not
// copied.
void LcdOptionsPage::ReadLcdOptions(LcdOptions &options) const
{
    options.showPixelR = ShowPixelR->isChecked();
    options.showPixelG = ShowPixelG->isChecked();
    options.showPixelB = ShowPixelB->isChecked();
    options.showCaptions = showCaptionsLCD->isChecked();
}
