/*
 * Creates the tube options at fixed positions on a page, renames the numbered caption boxes and
 * copies the widgets' state into a TubeOptions. BuildOptionsTubePage has to run first: until then
 * the widget pointers are null, and the other two methods use them unchecked. No signals are
 * connected here, so whoever uses the page decides when to rename and when to read.
 */
#include "TubeOptionsPage.h"

#include "ControlRanges.h"
#include "PanelTranslations.h"
#include "Placement.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

void TubeOptionsPage::BuildOptionsTubePage(QWidget *page, PanelTranslations &texts)
{
    Model3DCheck = Named("Model3DCheck", texts.Captioned(Place<QCheckBox>(page, 3, 16, 97, 17), QT_TR_NOOP("\"3D Model\"")));
    LochmaskeCheck = Named("LochmaskeCheck", texts.Captioned(Place<QCheckBox>(page, 3, 39, 97, 17), QT_TR_NOOP("Shadow Mask")));
    // Created before Black Screen but placed below it, at y 85 against 62; the coordinates decide
    // the layout, not the order of these lines.
    MaskCloseUpCheck = Named("MaskCloseUpCheck", texts.Captioned(Place<QCheckBox>(page, 3, 85, 185, 17), QT_TR_NOOP("Close-up of a Mask Hole")));
    BlackScreen = Named("BlackScreen", texts.Captioned(Place<QCheckBox>(page, 3, 62, 126, 17), QT_TR_NOOP("Black Screen")));
    showCaptionsRoehre = Named("showCaptionsRoehre", texts.Captioned(Place<QCheckBox>(page, 3, 115, 97, 17), QT_TR_NOOP("Captions")));
    // These four start with a bare number that is not handed to texts; RenameCaptionBox supplies
    // their text afterwards.
    KathodeCaption = Named("KathodeCaption", Place<QCheckBox>(page, 11, 138, 97, 17, QStringLiteral("1")));
    AnodeCaption = Named("AnodeCaption", Place<QCheckBox>(page, 11, 154, 97, 17, QStringLiteral("2")));
    AblenkungCaption = Named("AblenkungCaption", Place<QCheckBox>(page, 11, 170, 142, 17, QStringLiteral("3")));
    LeuchtschirmCaption = Named("LeuchtschirmCaption", Place<QCheckBox>(page, 11, 186, 97, 17, QStringLiteral("4")));

    auto *anodeLabel = texts.SizedCaption(PlaceLabel<QLabel>(page, 3, 215, QString()), QT_TR_NOOP("Anode Voltage"));
    AnodeVoltage = Named("AnodeVoltage", Place<QSpinBox>(page, 3, 232, 126, 22));
    // The range must precede the value: a new QSpinBox ends at 99 and would clamp the voltage.
    AnodeVoltage->setRange(AnodeVoltageRange.minimum, AnodeVoltageRange.maximum);
    // Taken from a default TubeOptions, so the field and the struct start out with the same
    // voltage.
    AnodeVoltage->setValue(TubeOptions{}.anodeVoltage);
    AnodeVoltage->setSingleStep(100);
    AnodeVoltage->setSuffix(QStringLiteral(" V"));
    anodeLabel->setBuddy(AnodeVoltage);
    texts.AccessibleName(AnodeVoltage, QT_TR_NOOP("Anode Voltage in volts"));
}

// Takes the text from the box's present tick, so call it after the tick has changed. The switch
// has to name the box for each value of which, as box is used without a null test.
void TubeOptionsPage::RenameCaptionBox(CaptionCheckBox which)
{
    QCheckBox *box = nullptr;
    switch (which) {
    case CaptionCheckBox::Kathode: box = KathodeCaption; break;
    case CaptionCheckBox::Anode: box = AnodeCaption; break;
    case CaptionCheckBox::Ablenkung: box = AblenkungCaption; break;
    case CaptionCheckBox::Leuchtschirm: box = LeuchtschirmCaption; break;
    }
    box->setText(CaptionCheckBoxText(which, box->isChecked()));
    // The width only grows: a box 97 wide whose name needs 130 becomes 130 and stays so when it is
    // unticked.
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
}

// Overwrites just the fields listed; anything else in options keeps the caller's value.
void TubeOptionsPage::ReadTubeOptions(TubeOptions &options) const
{
    options.model3D = Model3DCheck->isChecked();
    options.blackScreen = BlackScreen->isChecked();
    options.shadowMask = LochmaskeCheck->isChecked();
    options.maskCloseUp = MaskCloseUpCheck->isChecked();
    options.showCaptions = showCaptionsRoehre->isChecked();
    options.cathodeCaption = KathodeCaption->isChecked();
    options.anodeCaption = AnodeCaption->isChecked();
    options.deflectionCaption = AblenkungCaption->isChecked();
    options.screenCaption = LeuchtschirmCaption->isChecked();
    options.anodeVoltage = AnodeVoltage->value();
}
