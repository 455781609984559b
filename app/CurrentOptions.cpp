/*
 * Turns the settings form's controls into plain option structs: one per display kind, and a
 * ControlState that holds all three. Widgets are read afresh on each call, so a model window that
 * calls its CurrentTubeOptions, CurrentLcdOptions or CurrentPlasmaOptions callback again gets the
 * settings of that moment.
 */
#include "SettingsForm.h"

#include "LCDForm.h"
#include "LcdScene.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

TubeOptions TSettingsForm::CurrentTubeOptions() const
{
    TubeOptions options;
    options.braunTube = BraunBtn->isChecked();
    ReadBeamOptions(options);
    ReadTubeOptions(options);
    ReadMeasureOptions(options);
    options.colours = CurrentColourScheme();
    return options;
}

LcdOptions TSettingsForm::CurrentLcdOptions() const
{
    LcdOptions options;
    ReadLightOptions(options);
    ReadLcdOptions(options);
    ReadLcdMeasureOptions(options);
    options.colours = CurrentColourScheme();
    return options;
}

PlasmaOptions TSettingsForm::CurrentPlasmaOptions() const
{
    PlasmaOptions options;
    ReadPlasmaOptions(options);
    ReadPlasmaMeasureOptions(options);
    options.colours = CurrentColourScheme();
    return options;
}

ControlState TSettingsForm::RunningControlState() const
{
    ControlState state;
    state.tube = CurrentTubeOptions();
    state.autoDeflection = AutoAblenkung->isChecked();
    // The timer's own interval, which need not equal the track's position until
    // AblenkungSpeedTrackChange has run.
    state.autoInterval = AutoAblenkungTmr->interval();
    state.autoStep = AutoAblenkungStep->TextValue();
    state.lcd = CurrentLcdOptions();
    // Full Size is the window's, not the box's: a new window starts at normal size.
    state.lcdFullSize = LCDForm && LCDForm->Lcd().SubpixelHeight > 2.0f;
    state.plasma = CurrentPlasmaOptions();
    return state;
}

// Replaces the two values that RunningControlState takes from the timer and the LCD window with
// what their controls show. With Full Size ticked and no LCD window open, lcdFullSize is false
// there and true here.
ControlState TSettingsForm::ShownControls() const
{
    ControlState state = RunningControlState();
    state.autoInterval = AblenkungSpeedTrack->value();
    state.lcdFullSize = fullSizedPixels->isChecked();
    return state;
}
