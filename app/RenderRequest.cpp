#include "RenderRequest.h"

#include "CommandLineValues.h"
#include "ModelControls.h"
#include "ViewPresets.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace {

const QString RenderOption = QStringLiteral("render");
const QString SizeOption = QStringLiteral("size");
const QString OutputOption = QStringLiteral("output");
const QString SetOption = QStringLiteral("set");
const QString ViewOption = QStringLiteral("view");
const QString PerspectiveOption = QStringLiteral("perspective");
const QString PoseOption = QStringLiteral("pose");
const QString FramesOption = QStringLiteral("frames");

} // namespace

void AddRenderOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {RenderOption, QStringLiteral("Render a picture of MODEL (tube, lcd or plasma) without a window."),
         QStringLiteral("MODEL")},
        {SizeOption, QStringLiteral("The picture's size in pixels, e.g. 1920x1080 (default: the model window's size)."),
         QStringLiteral("WIDTHxHEIGHT")},
        {OutputOption, QStringLiteral("The picture file: PNG, or JPEG when the name ends in .jpg or .jpeg."),
         QStringLiteral("FILE")},
        {SetOption, QStringLiteral("Set a control of the model, by its name, e.g. horizontalTrack=40 (check boxes and "
                                   "buttons take 0 or 1). Repeat for more controls."),
         QStringLiteral("NAME=VALUE")},
        {ViewOption, QStringLiteral("A fixed direction: front, behind, left, right, above, below or diagonal."),
         QStringLiteral("DIRECTION")},
        {PerspectiveOption, QStringLiteral("Perspective instead of orthogonal projection (ticks \"3D Model\" as the button does).")},
        {PoseOption, QStringLiteral("The whole pose: rotation X,Y,Z, translation X,Y,Z and scale, as on the Information page."),
         QStringLiteral("RX,RY,RZ,TX,TY,TZ,S")},
        {FramesOption, QStringLiteral("Run the tube's automatic deflection for N ticks first."), QStringLiteral("N")},
    });
}

bool AsksForRender(const QCommandLineParser &parser)
{
    return parser.isSet(RenderOption);
}

QString StrayRenderOption(const QCommandLineParser &parser)
{
    for (const QString &name : {SizeOption, OutputOption, SetOption, ViewOption, PerspectiveOption, PoseOption,
                                FramesOption}) {
        if (parser.isSet(name))
            return name;
    }
    return {};
}

RenderParse ParseRenderRequest(const QCommandLineParser &parser)
{
    RenderParse result;
    RenderRequest &request = result.request;
    const auto fail = [&result](const QString &error) {
        result.error = error;
        return result;
    };

    const QString modelName = parser.value(RenderOption);
    const std::optional<DisplayKind> kind = ModelNamed(modelName);
    if (!kind)
        return fail(QStringLiteral("--render takes tube, lcd or plasma, not \"%1\"").arg(modelName));
    request.kind = *kind;
    request.pose = InitialPose(*kind);
    const DisplayKindTraits &traits = TraitsOf(*kind);
    request.size = QSize(traits.clientWidth, traits.clientHeight);

    if (parser.isSet(SizeOption)) {
        if (const QString error = ParsePictureSize(parser.value(SizeOption), request.size); !error.isEmpty())
            return fail(error);
    }

    request.output = parser.value(OutputOption);
    if (request.output.isEmpty())
        return fail(QStringLiteral("--output FILE is needed: where the picture goes"));

    if (parser.isSet(ViewOption) && parser.isSet(PoseOption))
        return fail(QStringLiteral("--view and --pose both set the rotations; give one of them"));
    if (parser.isSet(PoseOption)) {
        if (const QString error = ParsePose(parser.value(PoseOption), request.pose); !error.isEmpty())
            return fail(error);
    }
    if (parser.isSet(ViewOption)) {
        const QString direction = parser.value(ViewOption);
        const ViewPreset *chosen = nullptr;
        QStringList names;
        for (const ViewPreset &preset : ViewPresets) {
            names << QLatin1String(preset.name);
            if (direction == QLatin1String(preset.name))
                chosen = &preset;
        }
        if (!chosen)
            return fail(QStringLiteral("--view takes %1, not \"%2\"").arg(names.join(QStringLiteral(", ")), direction));
        request.pose.RotationX = chosen->rotationX;
        request.pose.RotationY = chosen->rotationY;
        request.pose.RotationZ = chosen->rotationZ;
    }

    ControlState state;
    // The projection buttons tick "3D Model"; a --set afterwards may untick it again.
    request.orthographic = !parser.isSet(PerspectiveOption);
    state.tube.model3D = !request.orthographic;
    for (const QString &setting : parser.values(SetOption))
        if (const QString error = ApplySetting(*kind, setting, state); !error.isEmpty())
            return fail(error);

    int frames = 0;
    if (parser.isSet(FramesOption)) {
        if (*kind != DisplayKind::Tube)
            return fail(QStringLiteral("--frames runs the tube's automatic deflection; the %1 has none").arg(modelName));
        if (const QString error = ParseFrameCount(parser.value(FramesOption), frames); !error.isEmpty())
            return fail(error);
    }

    if (const QString error = FinishControls(state); !error.isEmpty())
        return fail(error);
    RunAutoDeflection(state, frames);

    request.tube = state.tube;
    request.lcd = state.lcd;
    request.lcdFullSize = state.lcdFullSize;
    request.plasma = state.plasma;
    return result;
}
