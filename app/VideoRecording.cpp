#include "SettingsForm.h"

#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "DisplaySurface.h"
#include "LCDForm.h"
#include "LcdScene.h"
#include "MovedControls.h"
#include "PanelControls.h"
#include "RadioGroup.h"
#include "RecordVideoDialog.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

ControlState PanelControlState(const TSettingsForm &form)
{
    ControlState state;
    state.tube = form.CurrentTubeOptions();
    state.autoDeflection = form.AutoAblenkung->isChecked();
    state.autoInterval = form.AblenkungSpeedTrack->value();
    state.autoStep = form.AutoAblenkungStep->TextValue();
    state.lcd = form.CurrentLcdOptions();
    state.lcdFullSize = form.fullSizedPixels->isChecked();
    state.plasma = form.CurrentPlasmaOptions();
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

// The controls a recording may step through their values, as the controls' table marks them.
void TSettingsForm::WatchMovedControls()
{
    m_moved = new MovedControls(this);
    for (DisplayKind kind : AllDisplayKinds)
        for (const NamedControl &control : ::ControlsOf(kind))
            if (control.steppedInRecordings)
                m_moved->Watch(kind, control.name, PanelControl(*this, kind, control.name));
}

std::optional<AnimationOffer> TSettingsForm::LastMovedAnimation(DisplayKind kind, const ControlState &state) const
{
    const MovedControls::Moved moved = m_moved->LastMoved(kind);
    const NamedControl *control = FindControl(kind, moved.name);
    if (!control)
        return std::nullopt;
    TrackRange range = control->range;
    // A deflection track steps over the tube kind's range.
    if (moved.name == QLatin1String("horizontalTrack"))
        range = DeflectionTrackRange(DeflectionAxis::Horizontal, state.tube.braunTube);
    else if (moved.name == QLatin1String("verticalTrack"))
        range = DeflectionTrackRange(DeflectionAxis::Vertical, state.tube.braunTube);
    return AnimationOffer{{moved.name, range.minimum, range.maximum}, moved.caption};
}

void TSettingsForm::RecordVideoOf(DisplayWindow &window)
{
    RecordingRequest request;
    request.kind = window.Kind();
    request.start = CurrentControlState();
    request.pose = window.Pose();
    request.orthographic = viewOrtho->isChecked();
    request.size = window.Surface()->PixelSize();
    request.pixelScale = static_cast<float>(window.Surface()->devicePixelRatioF());
    RecordVideoInteractively(&window, request, LastMovedAnimation(request.kind, request.start), m_textures.dataFolder,
                             m_videoFolder);
}
