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

AnimationOffers TSettingsForm::AnimationsOf(DisplayKind kind, const ControlState &state) const
{
    AnimationOffers offers;
    const QString lastMoved = m_moved->LastMoved(kind).name;
    for (const NamedControl &control : ::ControlsOf(kind)) {
        if (!control.steppedInRecordings)
            continue;
        const QString name = QLatin1String(control.name);
        TrackRange range = control.range;
        // A deflection track steps over the tube kind's range.
        if (name == QLatin1String("horizontalTrack"))
            range = DeflectionTrackRange(DeflectionAxis::Horizontal, state.tube.braunTube);
        else if (name == QLatin1String("verticalTrack"))
            range = DeflectionTrackRange(DeflectionAxis::Vertical, state.tube.braunTube);
        if (name == lastMoved)
            offers.lastMoved = offers.controls.size();
        offers.controls.push_back({{name, range.minimum, range.maximum}, CaptionOf(PanelControl(*this, kind, control.name))});
    }
    return offers;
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
    RecordVideoInteractively(this, request, AnimationsOf(request.kind, request.start), m_textures.dataFolder);
}
