// libFuzzer entry point for the command line's value readers (--set, --pose, --size, --frames)
// and the control table behind --set, which lessons share. The first byte picks the model; every
// following line is one value: "p..." a pose, "s..." a size, "f..." a frame count, anything else
// a NAME=VALUE setting. Besides the sanitizers' own checks it insists that whatever a reader
// accepts lies within what the controls and the renderer can take.
#include "CommandLineValues.h"
#include "ModelControls.h"

#include <QByteArray>
#include <QList>
#include <cmath>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool WithinRange(int value, TrackRange range)
{
    return value >= range.minimum && value <= range.maximum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DisplayKind kind = AllDisplayKinds[data[0] % AllDisplayKinds.size()];
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    ControlState state;
    int frames = 0;
    for (const QByteArray &line : text.split('\n')) {
        const QString value = QString::fromUtf8(line.mid(1));
        QString error;
        if (line.startsWith('p')) {
            ViewPose pose;
            error = ParsePose(value, pose);
            if (error.isEmpty())
                for (float field : {pose.RotationX, pose.RotationY, pose.RotationZ, pose.TranslationX,
                                    pose.TranslationY, pose.TranslationZ, pose.Scale})
                    Check(std::isfinite(field));
        } else if (line.startsWith('s')) {
            QSize picture;
            error = ParsePictureSize(value, picture);
            if (error.isEmpty())
                Check(picture.width() >= 1 && picture.height() >= 1 && picture.width() <= 16384 && picture.height() <= 16384);
        } else if (line.startsWith('f')) {
            error = ParseFrameCount(value, frames);
            Check(frames >= 0 && frames <= 1000000);
        } else {
            error = ApplySetting(kind, QString::fromUtf8(line), state);
        }
        if (!error.isEmpty())
            return 0;  // the command line stops at its first error
    }
    if (!FinishControls(state).isEmpty())
        return 0;
    for (const NamedControl &control : ControlsOf(kind))
        Check(WithinRange(control.read(state), control.range));
    RunAutoDeflection(state, frames);
    const TubeOptions &tube = state.tube;
    Check(WithinRange(tube.horizontal, DeflectionTrackRange(DeflectionAxis::Horizontal, tube.braunTube)));
    Check(WithinRange(tube.vertical, DeflectionTrackRange(DeflectionAxis::Vertical, tube.braunTube)));
    return 0;
}
