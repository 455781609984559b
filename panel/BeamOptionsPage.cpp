/*
 * Builds the page of beam controls and reads their state back as plain values.
 * BuildBeamOptionsPage places the widgets at fixed positions in a scrolling box and keeps those
 * needed later in the class's pointers, which the other methods use unchecked, so it has to run
 * first. Texts are handed to PanelTranslations, either as a caption or as a callback that sets
 * them. The widgets themselves hold the state: ReadBeamOptions and ReadSweepTime collect it
 * whenever they are called.
 */
#include "BeamOptionsPage.h"

#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "TimeControls.h"
#include "TubeControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

void BeamOptionsPage::BuildBeamOptionsPage(QWidget *page, PanelTranslations &texts)
{
    ScrollBox1 = new QScrollArea(page);
    ScrollBox1->setGeometry(0, 0, 209, 321);
    // As tall as the page is, so that a tall window shows more of the box at once.
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(ScrollBox1);
    auto *box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    // The controls have no layout to report their size, so the height is given by hand: the last
    // track starts at 495 and is 35 high, ending at 530. A row added below needs a larger minimum,
    // or it cannot be scrolled to.
    box->setMinimumSize(190, 532);
    // The box was made without a parent; from here on the scroll area owns it.
    ScrollBox1->setWidget(box);
    // Lets the box grow with the view but not below its minimum size, where scrolling takes over.
    ScrollBox1->setWidgetResizable(true);

    EinschaltenBtn = Named("EinschaltenBtn", Place<QPushButton>(box, 10, 12, 167, 29));
    EinschaltenBtn->setCheckable(true);
    // This caption depends on the button's state, so a callback works it out instead of a fixed
    // text. It captures this, so the page must exist whenever the callback runs.
    texts.KeepTranslated([this] { ShowPowerState(); });
    horizontalLbl = texts.SizedCaption(PlaceLabel<QLabel>(box, 3, 64, QString()), QT_TR_NOOP("Horizontal Deflection"));
    const TrackRange horizontal = DeflectionTrackRange(DeflectionAxis::Horizontal, true);
    horizontalTrack = Named("horizontalTrack", PlaceTrack(box, 3, 83, 174, 35, horizontal.minimum, horizontal.maximum, 0, 10));
    verticalLbl = texts.SizedCaption(PlaceLabel<QLabel>(box, 3, 118, QString()), QT_TR_NOOP("Vertical Deflection"));
    const TrackRange vertical = DeflectionTrackRange(DeflectionAxis::Vertical, true);
    verticalTrack = Named("verticalTrack", PlaceTrack(box, 3, 137, 174, 35, vertical.minimum, vertical.maximum, 0, 10));
    // The two empty strings only set how many choices there are; the callback below names them.
    // Their order gives ItemIndex its meaning, and ReadBeamOptions passes that on as
    // deflectionKind, so the captions must not be swapped alone.
    AblenkungRBs = Named("AblenkungRBs", Place<RadioGroup>(box, 3, 172, 184, 77, QString(), QStringList{QString(), QString()}, 0));
    texts.KeepTranslated([this] {
        AblenkungRBs->SetCaptions(tr("Deflection..."), {tr("... by Electrodes"), tr("... by Electromagnetic Coils")});
    });
    AutoAblenkung = Named("AutoAblenkung", texts.Captioned(Place<QPushButton>(box, 5, 255, 182, 22), QT_TR_NOOP("Automatic Deflection")));
    AutoAblenkung->setCheckable(true);
    auto *label12 = texts.SizedCaption(PlaceLabel<QLabel>(box, 5, 283, QString()), QT_TR_NOOP("Interval"));
    AblenkungSpeedTrack = Named("AblenkungSpeedTrack", PlaceTrack(box, 51, 283, 128, 32, AutoIntervalRange.minimum, AutoIntervalRange.maximum, 100, 50));
    auto *label13 = texts.SizedCaption(PlaceLabel<QLabel>(box, 5, 321, QString()), QT_TR_NOOP("Step"));
    AutoAblenkungStep = Named("AutoAblenkungStep", Place<SpinEdit>(box, 51, 321, 126, 22, AutoStepRange.minimum, AutoStepRange.maximum, 1));
    // The sweep's time, in the row the automatic deflection's controls leave free above the colours.
    SweepPauseBtn = texts.Captioned(Place<QPushButton>(box, 5, 344, 48, 22), QT_TR_NOOP("Pause"));
    // The down state is itself the record of the pause, which ReadSweepTime reads; the step button
    // next to it holds no state.
    SweepPauseBtn->setCheckable(true);
    // The row is tight: Pause ends at 53, this button runs from 55 to 135 and the speed box from
    // 137 to 187, within the box's minimum width of 190. Its lower edge, 344 + 22 = 366, is one
    // pixel above the colour check box.
    SweepStepBtn = texts.Captioned(Place<QPushButton>(box, 55, 344, 80, 22), QT_TR_NOOP("Single Step"));
    SweepSpeedBox = Place<QComboBox>(box, 137, 344, 50, 22);
    AddSlowMotionItems(SweepSpeedBox);
    texts.KeepTranslated([this] {
        SweepPauseBtn->setToolTip(tr("Pauses the automatic deflection while down (Space in the tube window, Ctrl+Space anywhere)"));
        SweepStepBtn->setToolTip(tr("Pauses and moves the automatic deflection by one tick"));
    });
    ColorElectronsCheck = Named("ColorElectronsCheck", texts.Captioned(Place<QCheckBox>(box, 5, 367, 182, 17), QT_TR_NOOP("Change Color of Electron Beams")));
    ColorTrackR = Named("ColorTrackR", Place<ColorTrackBar>(box, 16, 386, 161, 24, QColor(255, 0, 0), 100));
    ColorTrackG = Named("ColorTrackG", Place<ColorTrackBar>(box, 16, 416, 161, 24, QColor(0, 255, 0), 100));
    ColorTrackB = Named("ColorTrackB", Place<ColorTrackBar>(box, 16, 446, 161, 24, QColor(0, 0, 255), 100));
    auto *label10 = texts.SizedCaption(PlaceLabel<QLabel>(box, 5, 476, QString()), QT_TR_NOOP("Beam Progress"));
    TubeLightProgress = Named("TubeLightProgress", PlaceTrack(box, 5, 495, 166, 35, BeamProgressRange.minimum, BeamProgressRange.maximum, 3, 1));

    // A buddy takes the focus when its label's shortcut key is used, so each label has to be
    // paired with the control of its own row.
    horizontalLbl->setBuddy(horizontalTrack);
    verticalLbl->setBuddy(verticalTrack);
    label12->setBuddy(AblenkungSpeedTrack);
    label13->setBuddy(AutoAblenkungStep);
    label10->setBuddy(TubeLightProgress);
    // Sliders show no text of their own, and the speed box and colour bars have no label beside
    // them, so their names for a screen reader are set here.
    texts.AccessibleName(horizontalTrack, QT_TR_NOOP("Horizontal Deflection"));
    texts.AccessibleName(verticalTrack, QT_TR_NOOP("Vertical Deflection"));
    texts.AccessibleName(AblenkungSpeedTrack, QT_TR_NOOP("Interval"));
    texts.AccessibleName(AutoAblenkungStep, QT_TR_NOOP("Step"));
    texts.AccessibleName(SweepSpeedBox, QT_TR_NOOP("Slow Motion"));
    texts.AccessibleName(TubeLightProgress, QT_TR_NOOP("Beam Progress"));
    texts.AccessibleName(ColorTrackR, QT_TR_NOOP("Red beam brightness"));
    texts.AccessibleName(ColorTrackG, QT_TR_NOOP("Green beam brightness"));
    texts.AccessibleName(ColorTrackB, QT_TR_NOOP("Blue beam brightness"));
}

void BeamOptionsPage::ShowPowerState()
{
    // The caption is only as fresh as the last call, so this has to run after a change of the
    // checked state too, not just for a new language.
    EinschaltenBtn->setText(PowerButtonText(EinschaltenBtn->isChecked()));
}

void BeamOptionsPage::ReadBeamOptions(TubeOptions &options) const
{
    // Only the fields assigned here change; the rest of options keeps what the caller put there.
    options.deflectionKind = AblenkungRBs->ItemIndex();
    options.horizontal = horizontalTrack->value();
    // Taken from the slider, not worked out again, so that value and maximum belong together even
    // if the range was changed after the page was built.
    options.horizontalMax = horizontalTrack->maximum();
    options.vertical = verticalTrack->value();
    options.verticalMax = verticalTrack->maximum();
    options.powerOn = EinschaltenBtn->isChecked();
    options.beamProgress = TubeLightProgress->value();
    options.colorElectrons = ColorElectronsCheck->isChecked();
    options.colorR = ColorTrackR->Position();
    options.colorG = ColorTrackG->Position();
    options.colorB = ColorTrackB->Position();
}

ModelTime BeamOptionsPage::ReadSweepTime() const
{
    return ReadModelTime(SweepPauseBtn, SweepSpeedBox);
}
