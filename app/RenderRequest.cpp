#include "RenderRequest.h"

#include "ModelControls.h"
#include "ViewPresets.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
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
const QString SecondsOption = QStringLiteral("seconds");
const QString FpsOption = QStringLiteral("fps");
const QString AnimateOption = QStringLiteral("animate");
const QString TurnOption = QStringLiteral("turn");

constexpr int LargestSide = 16384;  // llvmpipe's largest framebuffer
constexpr int MostFrames = 1000000;
constexpr double MostSeconds = 3600;
constexpr TrackRange FpsRange{1, 60};
constexpr int DefaultFps = 25;

// One --set NAME=VALUE; returns the error, if any.
QString ApplySetting(DisplayKind kind, const QString &setting, ControlState &state)
{
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return QStringLiteral("--set expects NAME=VALUE, not \"%1\"").arg(setting);
    return SetControl(kind, state, setting.left(equals), setting.mid(equals + 1));
}

QString ParsePose(const QString &text, ViewPose &pose)
{
    const QStringList parts = text.split(QLatin1Char(','));
    float *fields[] = {&pose.RotationX, &pose.RotationY, &pose.RotationZ, &pose.TranslationX,
                       &pose.TranslationY, &pose.TranslationZ, &pose.Scale};
    const QString usage = QStringLiteral(
        "--pose takes seven numbers separated by commas: rotation X, Y, Z, translation X, Y, Z, scale "
        "(as the Information page shows them), not \"%1\"").arg(text);
    if (parts.size() != 7)
        return usage;
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const float value = parts[i].trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return usage;
        *fields[i] = value;
    }
    return {};
}

// The video options, once the controls are set and finished; returns the error, if any.
QString ParseVideo(const QCommandLineParser &parser, RenderRequest &request)
{
    const std::optional<VideoFormat> format = VideoFormatFor(request.output);
    if (!format)
        return QStringLiteral("a video is written as .mp4, .webm or .gif, and \"%1\" is none of them").arg(request.output);
    VideoRequest video;
    video.format = *format;
    if (!parser.isSet(SecondsOption))
        return QStringLiteral("--seconds S is needed: how long the video runs");
    bool ok = false;
    const QString secondsText = parser.value(SecondsOption);
    const double seconds = secondsText.toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > MostSeconds)
        return QStringLiteral("--seconds takes a number of seconds above 0 and up to %1, not \"%2\"")
            .arg(MostSeconds)
            .arg(secondsText);
    if (parser.isSet(FpsOption)) {
        const std::optional<int> fps = WholeNumber(parser.value(FpsOption));
        if (!fps || *fps < FpsRange.minimum || *fps > FpsRange.maximum)
            return QStringLiteral("--fps takes a whole number from %1, not \"%2\"")
                .arg(RangeText(FpsRange.minimum, FpsRange.maximum), parser.value(FpsOption));
        video.motion.fps = *fps;
    } else {
        video.motion.fps = DefaultFps;
    }
    video.motion.frames = FrameCount(seconds, video.motion.fps);
    if (const QString problem = VideoSizeProblem(video.format, request.size); !problem.isEmpty())
        return QStringLiteral("--size: ") + problem;
    if (parser.isSet(AnimateOption)) {
        const AnimationParse animation = ParseAnimation(request.kind, request, parser.value(AnimateOption));
        if (!animation.error.isEmpty())
            return animation.error;
        video.motion.animate = animation.animation;
    }
    video.motion.turn = parser.isSet(TurnOption);
    request.video = video;
    return {};
}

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
        {SecondsOption, QStringLiteral("Record a video this long instead of a picture; --output names it .mp4 (H.264), "
                                       ".webm (VP9) or .gif."),
         QStringLiteral("S")},
        {FpsOption, QStringLiteral("The video's frames per second (default 25)."), QStringLiteral("N")},
        {AnimateOption, QStringLiteral("Step a control through its values over the video, e.g. "
                                       "LCDLightProgress=0..5."),
         QStringLiteral("NAME=FROM..TO")},
        {TurnOption, QStringLiteral("Turn the model once about its vertical axis over the video.")},
    });
}

bool AsksForRender(const QCommandLineParser &parser)
{
    return parser.isSet(RenderOption);
}

QString StrayRenderOption(const QCommandLineParser &parser)
{
    for (const QString &name : {SizeOption, OutputOption, SetOption, ViewOption, PerspectiveOption, PoseOption,
                                FramesOption, SecondsOption, FpsOption, AnimateOption, TurnOption}) {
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
        static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
        const QString text = parser.value(SizeOption);
        const QRegularExpressionMatch match = sizePattern.match(text);
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT, each from %1, not \"%2\"")
                            .arg(RangeText(1, LargestSide), text));
        request.size = QSize(width, height);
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
        const std::optional<int> value = WholeNumber(parser.value(FramesOption));
        if (!value || *value < 0 || *value > MostFrames)
            return fail(QStringLiteral("--frames takes a whole number from %1, not \"%2\"")
                            .arg(RangeText(0, MostFrames), parser.value(FramesOption)));
        frames = *value;
    }

    if (const QString error = FinishControls(state); !error.isEmpty())
        return fail(error);
    RunAutoDeflection(state, frames);
    static_cast<ControlState &>(request) = state;

    const bool asksForVideo = VideoFormatFor(request.output) || parser.isSet(SecondsOption) ||
                              parser.isSet(FpsOption) || parser.isSet(AnimateOption) || parser.isSet(TurnOption);
    if (asksForVideo) {
        if (const QString error = ParseVideo(parser, request); !error.isEmpty())
            return fail(error);
    }
    return result;
}
