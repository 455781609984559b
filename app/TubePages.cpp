/*
 * Lays out the tube's controls on two settings pages, turns their state into one TubeOptions
 * value, and handles the controls' changes. The controls themselves hold the state:
 * CurrentTubeOptions reads both pages afresh on each call, and the handlers only adjust ranges,
 * texts and positions. Both deflection tracks share one handler, which fits range and label to the
 * tube kind chosen with BraunBtn. A timer tick moves the same two tracks, so automatic deflection
 * takes the same path as a drag. Both pages must be built before the options are read, since the
 * values come from controls on each.
 */
#include "SettingsForm.h"

#include "BraunForm.h"
#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "Placement.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "TubeControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>

namespace {

// The part's name in place of its number; the box grows so that the whole name shows.
void RenameCaptionBox(QCheckBox *box, CaptionCheckBox which)
{
    // The text depends on the check mark, and the size hint depends on the text, so the text is
    // set first. The width only grows: a box 97 wide whose name needs 130 becomes 130 and stays so
    // when the shorter number returns.
    box->setText(CaptionCheckBoxText(which, box->isChecked()));
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
}

} // namespace

void TSettingsForm::BuildBeamOptionsPage()
{
    ScrollBox1 = new QScrollArea(StrahlenRoehreTab);
    ScrollBox1->setGeometry(0, 0, 209, 321);
    auto *box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    // The content is taller than the 321 pixels of the scroll area, so the page scrolls. The
    // minimum must cover the lowest control, which ends at 495 + 35 = 530; raise it when adding
    // one below.
    box->setMinimumSize(190, 532);
    ScrollBox1->setWidget(box);
    ScrollBox1->setWidgetResizable(true);

    EinschaltenBtn = Named("EinschaltenBtn", Place<QPushButton>(box, 10, 12, 167, 29));
    EinschaltenBtn->setCheckable(true);
    // The caption depends on whether the button is down, so the click handler itself supplies the
    // text, and a translated caption still matches the state.
    KeepTranslated([this] { EinschaltenBtnClick(); });
    horizontalLbl = SizedCaption(PlaceLabel<QLabel>(box, 3, 64, QString()), QT_TR_NOOP("Horizontal Deflection"));
    // The tracks begin with the Braun tube's range; DeflectionTrackChange later puts in the range
    // of the kind that is chosen.
    const TrackRange horizontal = DeflectionTrackRange(DeflectionAxis::Horizontal, true);
    horizontalTrack = Named("horizontalTrack", PlaceTrack(box, 3, 83, 174, 35, horizontal.minimum, horizontal.maximum, 0, 10));
    verticalLbl = SizedCaption(PlaceLabel<QLabel>(box, 3, 118, QString()), QT_TR_NOOP("Vertical Deflection"));
    const TrackRange vertical = DeflectionTrackRange(DeflectionAxis::Vertical, true);
    verticalTrack = Named("verticalTrack", PlaceTrack(box, 3, 137, 174, 35, vertical.minimum, vertical.maximum, 0, 10));
    AblenkungRBs = Named("AblenkungRBs", Place<RadioGroup>(box, 3, 172, 184, 77, QString(), QStringList{QString(), QString()}, 0));
    // The group is made with two empty entries that get their texts here. The order of the
    // captions matters, because CurrentTubeOptions passes the chosen index on as the deflection
    // kind.
    KeepTranslated([this] {
        AblenkungRBs->SetCaptions(tr("Deflection..."), {tr("... by Electrodes"), tr("... by Electromagnetic Coils")});
    });
    AutoAblenkung = Named("AutoAblenkung", Captioned(Place<QPushButton>(box, 5, 255, 182, 22), QT_TR_NOOP("Automatic Deflection")));
    AutoAblenkung->setCheckable(true);
    auto *label12 = SizedCaption(PlaceLabel<QLabel>(box, 5, 283, QString()), QT_TR_NOOP("Interval"));
    AblenkungSpeedTrack = Named("AblenkungSpeedTrack", PlaceTrack(box, 51, 283, 128, 32, AutoIntervalRange.minimum, AutoIntervalRange.maximum, 100, 50));
    auto *label13 = SizedCaption(PlaceLabel<QLabel>(box, 5, 321, QString()), QT_TR_NOOP("Step"));
    AutoAblenkungStep = Named("AutoAblenkungStep", Place<SpinEdit>(box, 51, 321, 126, 22, AutoStepRange.minimum, AutoStepRange.maximum, 1));
    ColorElectronsCheck = Named("ColorElectronsCheck", Captioned(Place<QCheckBox>(box, 5, 367, 182, 17), QT_TR_NOOP("Change Color of Electron Beams")));
    ColorTrackR = Named("ColorTrackR", Place<ColorTrackBar>(box, 16, 386, 161, 24, QColor(255, 0, 0), 100));
    ColorTrackG = Named("ColorTrackG", Place<ColorTrackBar>(box, 16, 416, 161, 24, QColor(0, 255, 0), 100));
    ColorTrackB = Named("ColorTrackB", Place<ColorTrackBar>(box, 16, 446, 161, 24, QColor(0, 0, 255), 100));
    auto *label10 = SizedCaption(PlaceLabel<QLabel>(box, 5, 476, QString()), QT_TR_NOOP("Beam Progress"));
    TubeLightProgress = Named("TubeLightProgress", PlaceTrack(box, 5, 495, 166, 35, BeamProgressRange.minimum, BeamProgressRange.maximum, 3, 1));

    horizontalLbl->setBuddy(horizontalTrack);
    verticalLbl->setBuddy(verticalTrack);
    label12->setBuddy(AblenkungSpeedTrack);
    label13->setBuddy(AutoAblenkungStep);
    label10->setBuddy(TubeLightProgress);
    // The deflection labels are rewritten with the position, so the tracks get fixed names of
    // their own for screen readers. The three colour tracks have no label at all and depend on
    // these names.
    AccessibleName(horizontalTrack, QT_TR_NOOP("Horizontal Deflection"));
    AccessibleName(verticalTrack, QT_TR_NOOP("Vertical Deflection"));
    AccessibleName(AblenkungSpeedTrack, QT_TR_NOOP("Interval"));
    AccessibleName(AutoAblenkungStep, QT_TR_NOOP("Step"));
    AccessibleName(TubeLightProgress, QT_TR_NOOP("Beam Progress"));
    AccessibleName(ColorTrackR, QT_TR_NOOP("Red beam brightness"));
    AccessibleName(ColorTrackG, QT_TR_NOOP("Green beam brightness"));
    AccessibleName(ColorTrackB, QT_TR_NOOP("Blue beam brightness"));
}

void TSettingsForm::BuildOptionsTubePage()
{
    Model3DCheck = Named("Model3DCheck", Captioned(Place<QCheckBox>(OptionsTube, 3, 16, 97, 17), QT_TR_NOOP("\"3D Model\"")));
    LochmaskeCheck = Named("LochmaskeCheck", Captioned(Place<QCheckBox>(OptionsTube, 3, 39, 97, 17), QT_TR_NOOP("Shadow Mask")));
    BlackScreen = Named("BlackScreen", Captioned(Place<QCheckBox>(OptionsTube, 3, 62, 126, 17), QT_TR_NOOP("Black Screen")));
    showCaptionsRoehre = Named("showCaptionsRoehre", Captioned(Place<QCheckBox>(OptionsTube, 3, 115, 97, 17), QT_TR_NOOP("Captions")));
    // The digits are starting texts; the four caption handlers called below replace them with what
    // fits each box's state.
    KathodeCaption = Named("KathodeCaption", Place<QCheckBox>(OptionsTube, 11, 138, 97, 17, QStringLiteral("1")));
    AnodeCaption = Named("AnodeCaption", Place<QCheckBox>(OptionsTube, 11, 154, 97, 17, QStringLiteral("2")));
    AblenkungCaption = Named("AblenkungCaption", Place<QCheckBox>(OptionsTube, 11, 170, 142, 17, QStringLiteral("3")));
    LeuchtschirmCaption = Named("LeuchtschirmCaption", Place<QCheckBox>(OptionsTube, 11, 186, 97, 17, QStringLiteral("4")));
    // Texts that depend on the controls' state, after the plain texts of both tube pages.
    KeepTranslated([this] {
        horizontalTrackChange();
        verticalTrackChange();
        KathodeCaptionClick();
        AnodeCaptionClick();
        AblenkungCaptionClick();
        LeuchtschirmCaptionClick();
    });
}

// A snapshot by value: later changes of the controls don't reach a TubeOptions already returned.
// The parts' captions and the colour positions are copied even while showCaptions or
// colorElectrons is off, so a reader has to look at those switches too.
TubeOptions TSettingsForm::CurrentTubeOptions() const
{
    TubeOptions options;
    options.braunTube = BraunBtn->isChecked();
    options.deflectionKind = AblenkungRBs->ItemIndex();
    options.horizontal = horizontalTrack->value();
    // The maximum travels with the position, as the track's range differs between the tube kinds
    // and the position alone doesn't tell how far the beam is deflected.
    options.horizontalMax = horizontalTrack->maximum();
    options.vertical = verticalTrack->value();
    options.verticalMax = verticalTrack->maximum();
    options.model3D = Model3DCheck->isChecked();
    options.powerOn = EinschaltenBtn->isChecked();
    options.blackScreen = BlackScreen->isChecked();
    options.shadowMask = LochmaskeCheck->isChecked();
    options.showCaptions = showCaptionsRoehre->isChecked();
    options.cathodeCaption = KathodeCaption->isChecked();
    options.anodeCaption = AnodeCaption->isChecked();
    options.deflectionCaption = AblenkungCaption->isChecked();
    options.screenCaption = LeuchtschirmCaption->isChecked();
    options.beamProgress = TubeLightProgress->value();
    options.colorElectrons = ColorElectronsCheck->isChecked();
    options.colorR = ColorTrackR->Position();
    options.colorG = ColorTrackG->Position();
    options.colorB = ColorTrackB->Position();
    options.colours = CurrentColourScheme();
    return options;
}

// Applies the tube kind's range, then labels the position. Narrowing the range may move the
// position, which runs this handler once more, nested, before the outer call writes its label.
void TSettingsForm::DeflectionTrackChange(QSlider *track, QLabel *label, bool horizontal)
{
    // Until BraunForm is set, the range and the label both stay as the page builder left them.
    if (!BraunForm)
        return;
    const DeflectionAxis axis = horizontal ? DeflectionAxis::Horizontal : DeflectionAxis::Vertical;
    const bool braunTube = BraunBtn->isChecked();
    const TrackRange range = DeflectionTrackRange(axis, braunTube);
    // QSlider moves a position outside the new range to its nearest end: at 50, a new maximum of
    // 29 gives 29. The label is therefore written after both limits, from the position that is
    // left. Setting the maximum first is fine even below the old minimum, since Qt then lowers the
    // minimum with it.
    track->setMaximum(range.maximum);
    track->setMinimum(range.minimum);
    label->setText(DeflectionLabelText(axis, track->value(), braunTube));
    // The label has a fixed place and its text changes length with the position, so its size has
    // to follow.
    label->adjustSize();
}

void TSettingsForm::horizontalTrackChange()
{
    DeflectionTrackChange(horizontalTrack, horizontalLbl, true);
}

void TSettingsForm::verticalTrackChange()
{
    DeflectionTrackChange(verticalTrack, verticalLbl, false);
}

void TSettingsForm::BraunBtnClick()
{
    horizontalTrack->setValue(0);
    verticalTrack->setValue(0);
}

void TSettingsForm::TVBtnClick()
{
    // Both tube kinds share the reset to 0; the handlers learn the kind from BraunBtn, not from
    // which button called.
    BraunBtnClick();
}

void TSettingsForm::EinschaltenBtnClick()
{
    EinschaltenBtn->setText(PowerButtonText(EinschaltenBtn->isChecked()));
}

void TSettingsForm::KathodeCaptionClick()
{
    RenameCaptionBox(KathodeCaption, CaptionCheckBox::Kathode);
}

void TSettingsForm::AnodeCaptionClick()
{
    RenameCaptionBox(AnodeCaption, CaptionCheckBox::Anode);
}

void TSettingsForm::AblenkungCaptionClick()
{
    RenameCaptionBox(AblenkungCaption, CaptionCheckBox::Ablenkung);
}

void TSettingsForm::LeuchtschirmCaptionClick()
{
    RenameCaptionBox(LeuchtschirmCaption, CaptionCheckBox::Leuchtschirm);
}

void TSettingsForm::AblenkungSpeedTrackChange()
{
    // The track's value is the pause between two ticks in milliseconds, so a higher value makes
    // the deflection slower. On a running QTimer the new interval starts counting at once.
    AutoAblenkungTmr->setInterval(AblenkungSpeedTrack->value());
}

void TSettingsForm::AutoAblenkungTmrTimer()
{
    if (!AutoAblenkung->isChecked())
        return;
    // Both new positions are worked out before either track moves, so the handler run by the first
    // change can't alter the second. The limits are read from the tracks, which keeps the sweep
    // within the range they have now.
    const DeflectionPositions next = NextAutoDeflection(
        horizontalTrack->value(), horizontalTrack->minimum(), horizontalTrack->maximum(), verticalTrack->value(),
        verticalTrack->minimum(), verticalTrack->maximum(), AutoAblenkungStep->TextValue());
    // Each position set is a change of its track and runs that track's handler.
    horizontalTrack->setValue(next.horizontal);
    verticalTrack->setValue(next.vertical);
}
