#include "SettingsForm.h"

#include "ControlRanges.h"
#include "DisplaySurface.h"
#include "MovedControls.h"
#include "PanelControls.h"
#include "RecordVideoCommand.h"

#include <QPushButton>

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
    request.start = RunningControlState();
    request.pose = window.Pose();
    request.orthographic = viewOrtho->isChecked();
    request.size = window.Surface()->PixelSize();
    request.pixelScale = static_cast<float>(window.Surface()->devicePixelRatioF());
    // Over the main window: the model window may be closed while its video is recorded.
    RecordVideoInteractively(this, request, LastMovedAnimation(request.kind, request.start), m_textures.dataFolder);
}
