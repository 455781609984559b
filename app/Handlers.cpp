/*
 * Connects the form's controls to their slots and holds the slots for deflection, sweep, captions
 * and LCD colours. A sweep step runs from the timer or the step button through SweepOneTick, which
 * sets the two tracks; their change signals then lead to DeflectionTrackChange, which applies
 * range and label. The widgets themselves hold the positions and switches, so slots take no
 * arguments and read what they need when called.
 */
#include "SettingsForm.h"

#include "BraunForm.h"
#include "ColorTrackBar.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "SpinEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

// Run this once, after all pages are built: connect binds to the widgets these pointers hold now,
// and a second run would make every slot fire twice per signal.
void TSettingsForm::ConnectHandlers()
{
    // Groups 7 and 8 always have exactly one button down.
    for (auto [first, second] : {std::pair{BraunBtn, TVBtn}, std::pair{viewOrtho, viewPerspective}}) {
        // Owned by the form, so the group outlives this loop and keeps its pair exclusive.
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        group->addButton(first);
        group->addButton(second);
    }
    // Connected ahead of the SpeedButton slots because Qt calls slots in the order of connection:
    // the other buttons are raised before SwitchDisplay opens or closes a window. Raising them
    // with setChecked emits no clicked signal, so their own windows are not switched by it.
    for (QPushButton *screenType : {SpeedButton1, SpeedButton2, SpeedButton3})
        connect(screenType, &QPushButton::clicked, this, [this, screenType] { ScreenTypeClick(screenType); });

    connect(SpeedButton1, &QPushButton::clicked, this, &TSettingsForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TSettingsForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TSettingsForm::SpeedButton3Click);
    connect(Button7, &QPushButton::clicked, this, &TSettingsForm::Button7Click);
    connect(Button1, &QPushButton::clicked, this, &TSettingsForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSettingsForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSettingsForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSettingsForm::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TSettingsForm::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TSettingsForm::Button6Click);
    connect(Button8, &QPushButton::clicked, this, &TSettingsForm::Button8Click);
    connect(viewOrtho, &QPushButton::clicked, this, &TSettingsForm::viewOrthoClick);
    connect(viewPerspective, &QPushButton::clicked, this, &TSettingsForm::viewPerspectiveClick);
    connect(PositionsTmr, &QTimer::timeout, this, &TSettingsForm::PositionsTmrTimer);

    connect(horizontalTrack, &QSlider::valueChanged, this, &TSettingsForm::horizontalTrackChange);
    connect(verticalTrack, &QSlider::valueChanged, this, &TSettingsForm::verticalTrackChange);
    connect(BraunBtn, &QPushButton::clicked, this, &TSettingsForm::BraunBtnClick);
    connect(TVBtn, &QPushButton::clicked, this, &TSettingsForm::TVBtnClick);
    connect(EinschaltenBtn, &QPushButton::clicked, this, &TSettingsForm::EinschaltenBtnClick);
    // The caption boxes use toggled, which also fires when code changes a box, so its text keeps
    // up with a state that was set by the program.
    connect(KathodeCaption, &QCheckBox::toggled, this, &TSettingsForm::KathodeCaptionClick);
    connect(AnodeCaption, &QCheckBox::toggled, this, &TSettingsForm::AnodeCaptionClick);
    connect(AblenkungCaption, &QCheckBox::toggled, this, &TSettingsForm::AblenkungCaptionClick);
    connect(LeuchtschirmCaption, &QCheckBox::toggled, this, &TSettingsForm::LeuchtschirmCaptionClick);
    connect(AblenkungSpeedTrack, &QSlider::valueChanged, this, &TSettingsForm::AblenkungSpeedTrackChange);
    connect(AutoAblenkungTmr, &QTimer::timeout, this, &TSettingsForm::AutoAblenkungTmrTimer);
    connect(SweepStepBtn, &QPushButton::clicked, this, &TSettingsForm::SweepStepBtnClick);

    connect(LCDColorR, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorRPosChange);
    connect(LCDColorG, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorGPosChange);
    connect(LCDColorB, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorBPosChange);
    // Uses clicked, not toggled: only a press resizes the LCD window, while setChecked from code
    // leaves it alone.
    connect(fullSizedPixels, &QCheckBox::clicked, this, &TSettingsForm::fullSizedPixelsClick);
    CoupleVoltageAndTrack(CellVoltageR, LCDColorR);
    CoupleVoltageAndTrack(CellVoltageG, LCDColorG);
    CoupleVoltageAndTrack(CellVoltageB, LCDColorB);
}

// Applies the tube kind's range, then labels the position. Narrowing the range may move the
// position, which runs this handler once more, nested, before the outer call writes its label.
void TSettingsForm::DeflectionTrackChange(QSlider *track, QLabel *label, bool horizontal)
{
    // With no tube window the track still moves, but its range and label stay as they were.
    if (!BraunForm)
        return;
    const DeflectionAxis axis = horizontal ? DeflectionAxis::Horizontal : DeflectionAxis::Vertical;
    const bool braunTube = BraunBtn->isChecked();
    const TrackRange range = DeflectionTrackRange(axis, braunTube);
    // If the position is 80 and the new maximum 50, the slider moves to 50 and the nested run
    // labels it 50. That run sets the same maximum again, which changes nothing, so the nesting
    // ends there.
    track->setMaximum(range.maximum);
    track->setMinimum(range.minimum);
    // Reads the position only after both limits are set, so the label shows the value the range
    // allowed.
    label->setText(DeflectionLabelText(axis, track->value(), braunTube));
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

// Takes both tracks back to zero when the tube type is chosen. A track that moves runs its
// handler, which applies the range of the new type.
void TSettingsForm::BraunBtnClick()
{
    horizontalTrack->setValue(0);
    verticalTrack->setValue(0);
}

// The type need not be passed on: the exclusive group has already raised BraunBtn when clicked
// arrives, and DeflectionTrackChange reads that button.
void TSettingsForm::TVBtnClick()
{
    BraunBtnClick();
}

void TSettingsForm::EinschaltenBtnClick()
{
    ShowPowerState();
}

void TSettingsForm::KathodeCaptionClick()
{
    RenameCaptionBox(CaptionCheckBox::Kathode);
}

void TSettingsForm::AnodeCaptionClick()
{
    RenameCaptionBox(CaptionCheckBox::Anode);
}

void TSettingsForm::AblenkungCaptionClick()
{
    RenameCaptionBox(CaptionCheckBox::Ablenkung);
}

void TSettingsForm::LeuchtschirmCaptionClick()
{
    RenameCaptionBox(CaptionCheckBox::Leuchtschirm);
}

// The position is the interval in milliseconds, so a higher one makes a slower sweep. Changing the
// interval of a running timer starts its wait anew.
void TSettingsForm::AblenkungSpeedTrackChange()
{
    AutoAblenkungTmr->setInterval(AblenkungSpeedTrack->value());
}

void TSettingsForm::AutoAblenkungTmrTimer()
{
    // The box is tested first, so while the sweep is off m_sweepTicks is not asked at all.
    if (!AutoAblenkung->isChecked() || !m_sweepTicks.Moves(ReadSweepTime()))
        return;
    SweepOneTick();
}

// Works out both new positions before setting either, so the handler that runs on the horizontal
// change cannot influence the vertical step.
void TSettingsForm::SweepOneTick()
{
    const DeflectionPositions next = NextAutoDeflection(
        horizontalTrack->value(), horizontalTrack->minimum(), horizontalTrack->maximum(), verticalTrack->value(),
        verticalTrack->minimum(), verticalTrack->maximum(), AutoAblenkungStep->TextValue());
    // Each position set is a change of its track and runs that track's handler.
    horizontalTrack->setValue(next.horizontal);
    verticalTrack->setValue(next.vertical);
}

// A tick is the sweep's, whether or not the sweep is switched on: stepping by hand walks the
// raster as the automatic deflection would.
void TSettingsForm::SweepStepBtnClick()
{
    // Set, not toggled, so stepping again leaves the pause on.
    SweepPauseBtn->setChecked(true);
    SweepOneTick();
}

// The tube window's playPause callback. It uses click so that the button toggles and signals as if
// pressed by hand; ToggleSubfieldPause does the same for the plasma window.
void TSettingsForm::ToggleSweepPause()
{
    if (BraunForm)
        SweepPauseBtn->click();
}

void TSettingsForm::ToggleSubfieldPause()
{
    if (PlasmaForm)
        SubfieldPauseBtn->click();
}

void TSettingsForm::LCDColorRPosChange() { UpdateSwatch(); }
void TSettingsForm::LCDColorGPosChange() { UpdateSwatch(); }
void TSettingsForm::LCDColorBPosChange() { UpdateSwatch(); }

void TSettingsForm::fullSizedPixelsClick()
{
    // With no LCD window the choice stays in the box alone.
    if (LCDForm)
        LCDForm->SetFullSize(fullSizedPixels->isChecked());
}
