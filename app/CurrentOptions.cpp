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
    options.colours = CurrentColourScheme();
    return options;
}

PlasmaOptions TSettingsForm::CurrentPlasmaOptions() const
{
    PlasmaOptions options;
    ReadPlasmaOptions(options);
    options.colours = CurrentColourScheme();
    return options;
}

// The panel's own values where the recording's start differs: the track, not the timer, and the
// box, not the window.
ControlState PanelControlState(const TSettingsForm &form)
{
    ControlState state = form.CurrentControlState();
    state.autoInterval = form.AblenkungSpeedTrack->value();
    state.lcdFullSize = form.fullSizedPixels->isChecked();
    return state;
}

ControlState TSettingsForm::ShownControls() const
{
    return PanelControlState(*this);
}

ControlState TSettingsForm::CurrentControlState() const
{
    ControlState state;
    state.tube = CurrentTubeOptions();
    state.autoDeflection = AutoAblenkung->isChecked();
    state.autoInterval = AutoAblenkungTmr->interval();
    state.autoStep = AutoAblenkungStep->TextValue();
    state.lcd = CurrentLcdOptions();
    // Full Size is the window's, not the box's: a new window starts at normal size.
    state.lcdFullSize = LCDForm && LCDForm->Lcd().SubpixelHeight > 2.0f;
    state.plasma = CurrentPlasmaOptions();
    return state;
}
