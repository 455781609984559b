/*
 * Turns parsed command-line options into finished picture or video requests, or into an error text
 * for the user. AddRenderOptions declares the options; ParseRenderRequest reads them for one
 * model, and ParseLessonPictures makes one request for each step of a lesson file. Both collect a
 * StepState and pass it through RequestForState, so a lesson step and a single picture become
 * requests in the same way. Nothing is drawn or written here. Helpers report a problem by
 * returning a non-empty string, and the first problem ends the parsing.
 */
#include "RenderRequest.h"

#include "CommandLineValues.h"
#include "Lesson.h"
#include "LessonFile.h"
#include "ModelControls.h"
#include "Preferences.h"
#include "ViewPresets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStringList>
#include <optional>

namespace {

// The names carry no dashes, as QCommandLineParser expects; the messages add them. OnlyWithRender
// copies these strings when the program starts, so they must stay defined above it.
const QString RenderOption = QStringLiteral("render");
const QString SizeOption = QStringLiteral("size");
const QString OutputOption = QStringLiteral("output");
const QString SetOption = QStringLiteral("set");
const QString ViewOption = QStringLiteral("view");
const QString PerspectiveOption = QStringLiteral("perspective");
const QString PoseOption = QStringLiteral("pose");
const QString FramesOption = QStringLiteral("frames");
const QString LessonOption = QStringLiteral("render-lesson");
const QString FolderOption = QStringLiteral("output-folder");
const QString ColoursOption = QStringLiteral("colours");
const QString SecondsOption = QStringLiteral("seconds");
const QString FpsOption = QStringLiteral("fps");
const QString AnimateOption = QStringLiteral("animate");
const QString TurnOption = QStringLiteral("turn");

// Given only with --render, or only with --render-lesson; --size goes with either.
const QString OnlyWithRender[] = {OutputOption,  SetOption,    ViewOption, PerspectiveOption, PoseOption,
                                  FramesOption, SecondsOption, FpsOption,  AnimateOption,     TurnOption};

// Together with the highest frame rate this limits a video's length: 3600 seconds at 60 frames per
// second are 216,000 frames.
constexpr double MostSeconds = 3600;
constexpr TrackRange FpsRange{1, 60};
constexpr int DefaultFps = 25;

// --size when given; the error, if any.
QString ParseSize(const QCommandLineParser &parser, QSize &size)
{
    // Without --size the size is left as it was, so a default the caller has put there stands.
    return parser.isSet(SizeOption) ? ParsePictureSize(parser.value(SizeOption), size) : QString();
}

// step-01.png...: as many digits as the last step needs, at least two, so that they sort.
QString StepPictureName(int step, int steps)
{
    // Of 8 steps the third is step-03.png, since two digits are the least; of 120 steps it is
    // step-003.png.
    const int digits = std::max(2, static_cast<int>(QString::number(steps).size()));
    return QStringLiteral("step-%1.png").arg(step, digits, 10, QLatin1Char('0'));
}

// The video options, once the controls are set and finished; returns the error, if any.
QString ParseVideo(const QCommandLineParser &parser, RenderRequest &request)
{
    // The file name alone decides the format, so the request's output must be filled in before
    // this runs, as must its size, kind and controls, which are read below.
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
    // Needs the frame rate, so it comes after both branches above have set it.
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
    // Stored only once every check has passed; after an error the request has no video.
    request.video = video;
    return {};
}

} // namespace

// Fills in what a step knows: model, pose, projection and controls, with the size of the model's
// window. Output, colours and video keep their defaults and are left to the caller.
RenderRequest RequestForState(const StepState &state)
{
    RenderRequest request;
    request.kind = state.model;
    const DisplayKindTraits &traits = TraitsOf(state.model);
    request.size = QSize(traits.clientWidth, traits.clientHeight);
    request.pose = state.pose;
    request.orthographic = state.orthographic;
    // Assigns only the ControlState base of the request, so the fields set above are kept.
    static_cast<ControlState &>(request) = state.controls;
    return request;
}

// An option listed with a value name, such as FILE, expects a value after it; --perspective and
// --turn have none and are plain switches.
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
        {LessonOption, QStringLiteral("Render one picture of each step of the lesson FILE (.veloran) without a window, "
                                      "into --output-folder as step-01.png, step-02.png..."),
         QStringLiteral("FILE")},
        {FolderOption, QStringLiteral("The folder for --render-lesson's pictures; made when missing."),
         QStringLiteral("DIR")},
        {ColoursOption, QStringLiteral("normal (on black) or projector (on white, for a lit room), for this run or "
                                       "picture; default: the choice on the Information page."),
         QStringLiteral("SCHEME")},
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

// Empty colours with no error mean that the option was not given, which is different from asking
// for normal: the caller can still fall back on the remembered scheme.
QString ParseColours(const QCommandLineParser &parser, std::optional<ColourScheme> &colours)
{
    colours.reset();
    if (!parser.isSet(ColoursOption))
        return {};
    colours = ColourSchemeNamed(parser.value(ColoursOption));
    if (!colours)
        return QStringLiteral("--colours takes normal or projector, not \"%1\"").arg(parser.value(ColoursOption));
    return {};
}

bool AsksForRender(const QCommandLineParser &parser)
{
    return parser.isSet(RenderOption);
}

bool AsksForLessonPictures(const QCommandLineParser &parser)
{
    return parser.isSet(LessonOption);
}

// Does not check for --render or --render-lesson itself, so it fits only a command line that has
// neither. It names the first stray option it finds, or returns an empty string when there is
// none.
QString StrayRenderOption(const QCommandLineParser &parser)
{
    if (parser.isSet(SizeOption))
        return QStringLiteral("--size is used only with --render or --render-lesson.");
    if (parser.isSet(FolderOption))
        return QStringLiteral("--output-folder is used only with --render-lesson.");
    for (const QString &name : OnlyWithRender) {
        if (parser.isSet(name))
            return QStringLiteral("--%1 is used only with --render.").arg(name);
    }
    return {};
}

RenderParse ParseRenderRequest(const QCommandLineParser &parser)
{
    RenderParse result;
    RenderRequest &request = result.request;
    // Each failure returns a copy of the result with the error set. The request in it may be
    // unfilled or half filled, so the error has to be looked at first.
    const auto fail = [&result](const QString &error) {
        result.error = error;
        return result;
    };

    const QString modelName = parser.value(RenderOption);
    const std::optional<DisplayKind> kind = ModelNamed(modelName);
    if (!kind)
        return fail(QStringLiteral("--render takes tube, lcd or plasma, not \"%1\"").arg(modelName));
    StepState state;
    state.model = *kind;
    state.pose = InitialPose(*kind);
    // The model window's size is the default, which ParseSize replaces only when --size is given.
    QSize size(TraitsOf(*kind).clientWidth, TraitsOf(*kind).clientHeight);
    if (const QString error = ParseSize(parser, size); !error.isEmpty())
        return fail(error);

    const QString output = parser.value(OutputOption);
    if (output.isEmpty())
        return fail(QStringLiteral("--output FILE is needed: where the picture goes"));
    if (parser.isSet(LessonOption))
        return fail(QStringLiteral("--render and --render-lesson: give one of them"));
    if (parser.isSet(FolderOption))
        return fail(QStringLiteral("--output-folder is used only with --render-lesson; --render writes to --output"));

    if (parser.isSet(ViewOption) && parser.isSet(PoseOption))
        return fail(QStringLiteral("--view and --pose both set the rotations; give one of them"));
    // Either option changes the model's initial pose; with neither, that pose is used as it is.
    if (parser.isSet(PoseOption)) {
        if (const QString error = ParsePose(parser.value(PoseOption), state.pose); !error.isEmpty())
            return fail(error);
    }
    if (parser.isSet(ViewOption)) {
        const QString direction = parser.value(ViewOption);
        const ViewPreset *chosen = FindViewPreset(direction);
        if (!chosen)
            return fail(QStringLiteral("--view takes %1, not \"%2\"").arg(ViewPresetNames(), direction));
        TurnToPreset(state.pose, *chosen);
    }

    // The projection buttons tick "3D Model"; a --set afterwards may untick it again.
    state.orthographic = !parser.isSet(PerspectiveOption);
    state.controls.tube.model3D = !state.orthographic;
    // The settings are applied in the order of the command line, so when a name is repeated its
    // last value is applied last.
    for (const QString &setting : parser.values(SetOption))
        if (const QString error = ApplySetting(*kind, setting, state.controls); !error.isEmpty())
            return fail(error);

    // Stays 0 without --frames, and for the LCD and plasma models, where the option is refused.
    int frames = 0;
    if (parser.isSet(FramesOption)) {
        if (*kind != DisplayKind::Tube)
            return fail(QStringLiteral("--frames runs the tube's automatic deflection; the %1 has none").arg(modelName));
        if (const QString error = ParseFrameCount(parser.value(FramesOption), frames); !error.isEmpty())
            return fail(error);
    }

    std::optional<ColourScheme> colours;
    if (const QString error = ParseColours(parser, colours); !error.isEmpty())
        return fail(error);

    // Comes after the last --set, because it works on the controls as a whole, and before the
    // deflection, whose ticks start from the finished controls.
    if (const QString error = FinishControls(state.controls); !error.isEmpty())
        return fail(error);
    RunAutoDeflection(state.controls, frames);

    // Replaces the whole request, so size, output and colours must be assigned after it; set
    // earlier, they would be lost, and the size would be the window's again.
    request = RequestForState(state);
    request.size = size;
    request.output = output;
    request.colours = colours;

    // Either a video file name or any one video option asks for a video. So --output a.mp4 without
    // --seconds is told that --seconds is missing, and --seconds 5 with --output a.png is refused
    // for its file name instead of quietly giving a still picture.
    const bool asksForVideo = VideoFormatFor(request.output) || parser.isSet(SecondsOption) ||
                              parser.isSet(FpsOption) || parser.isSet(AnimateOption) || parser.isSet(TurnOption);
    if (asksForVideo) {
        if (const QString error = ParseVideo(parser, request); !error.isEmpty())
            return fail(error);
    }
    return result;
}

// Checks the options first and loads the lesson only when they are in order. The command then
// holds one request per step, in the lesson's order.
PictureCommand ParseLessonPictures(const QCommandLineParser &parser)
{
    PictureCommand command;
    // Clears the requests as well, so a command with an error never carries pictures to draw.
    const auto fail = [&command](const QString &error) {
        command.error = error;
        command.requests.clear();
        return command;
    };
    for (const QString &name : OnlyWithRender)
        if (parser.isSet(name))
            return fail(QStringLiteral("--%1 is used only with --render; a lesson's steps say what they show").arg(name));
    // Kept optional because there is no single default: steps may show different models, and
    // without --size each picture takes the size of its own model's window.
    std::optional<QSize> size;
    if (QSize given; parser.isSet(SizeOption)) {
        if (const QString error = ParseSize(parser, given); !error.isEmpty())
            return fail(error);
        size = given;
    }
    std::optional<ColourScheme> colours;
    if (const QString error = ParseColours(parser, colours); !error.isEmpty())
        return fail(error);
    command.outputFolder = parser.value(FolderOption);
    if (command.outputFolder.isEmpty())
        return fail(QStringLiteral("--output-folder DIR is needed: where the pictures go"));

    const LessonLoad load = LoadLessonFile(parser.value(LessonOption));
    if (!load.error.isEmpty())
        return fail(load.error);
    const QDir folder(command.outputFolder);
    const int steps = static_cast<int>(load.lesson.steps.size());
    for (int i = 0; i < steps; ++i) {
        // Loading has resolved every step once already, so this cannot fail.
        RenderRequest request = RequestForState(ResolveStep(load.lesson.steps[i]).state);
        request.size = size.value_or(request.size);
        // Steps are numbered from 1 in the file names, while the index starts at 0: the first of
        // 12 steps goes to step-01.png in the output folder.
        request.output = folder.filePath(StepPictureName(i + 1, steps));
        request.colours = colours;
        command.requests.push_back(request);
    }
    return command;
}
