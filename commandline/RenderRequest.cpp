/*
 * Declares the options for pictures, videos and handouts and turns them into requests that are
 * ready to draw, without drawing anything. ParseRenderRequest serves --render; ParseLessonPictures
 * serves --render-lesson and passes a .pdf output on to ParseLessonHandout. The helpers return an
 * error text, empty on success, and the first error ends the parsing and travels back in the
 * result. StrayRenderOption covers the case where neither mode was asked for but one of their
 * options was given.
 */
#include "RenderRequest.h"

#include "CommandLineValues.h"
#include "Lesson.h"
#include "LessonFile.h"
#include "LessonVideo.h"
#include "ModelControls.h"
#include "ModelParts.h"
#include "Preferences.h"
#include "ViewPresets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// The same constants declare the options and look them up, so the two cannot drift apart.
// OnlyWithRender copies some of them while the program starts, so they have to stay above it.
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
const QString HoldOption = QStringLiteral("hold");
const QString PaperOption = QStringLiteral("paper");
const QString HighlightOption = QStringLiteral("highlight");
const QString NoWordsOption = QStringLiteral("no-words");

// Given only with --render, or only with --render-lesson; --size goes with either.
const QString OnlyWithRender[] = {OutputOption,  SetOption,     ViewOption,    PerspectiveOption,
                                  PoseOption,    FramesOption,  SecondsOption, FpsOption,
                                  AnimateOption, TurnOption,    HighlightOption};

// Limits --seconds and also the computed length of a lesson's whole video.
constexpr double MostSeconds = 3600;
// ParseFps hands this out without asking FrameRateFits, so it must be a rate every video format
// accepts, GIF included.
constexpr int DefaultFps = 25;
constexpr double DefaultHoldSeconds = 4;
constexpr double MostHoldSeconds = 600;

// --size when given; the error, if any.
QString ParseSize(const QCommandLineParser &parser, QSize &size)
{
    // Without the option, size keeps what the caller put there, which is how defaults survive.
    return parser.isSet(SizeOption) ? ParsePictureSize(parser.value(SizeOption), size) : QString();
}

// step-01.png...: as many digits as the last step needs, at least two, so that they sort.
QString StepPictureName(int step, int steps)
{
    // With 9 steps the count has one digit, raised to two: step-01.png. With 120 steps it has
    // three, so step 7 becomes step-007.png and still sorts before step-010.png.
    const int digits = std::max(2, static_cast<int>(QString::number(steps).size()));
    return QStringLiteral("step-%1.png").arg(step, digits, 10, QLatin1Char('0'));
}

// --fps when given, else the default, at a rate the format plays as recorded; the error, if any.
QString ParseFps(const QCommandLineParser &parser, VideoFormat format, int &fps)
{
    // The default is set first, so fps holds a usable rate on every way out, the errors included.
    fps = DefaultFps;
    if (!parser.isSet(FpsOption))
        return {};
    const std::optional<int> given = WholeNumber(parser.value(FpsOption));
    // The format decides as well as the number: 30 is accepted for an .mp4 but refused for a .gif,
    // whose rates the help lists.
    if (given && FrameRateFits(format, *given)) {
        fps = *given;
        return {};
    }
    // A GIF gets its own message because its gaps, such as 30, would look arbitrary without the
    // reason.
    if (format == VideoFormat::Gif)
        return QStringLiteral("--fps for a .gif takes %1 (a GIF's frames last whole hundredths of a second, "
                              "and viewers show 1 hundredth as 10), not \"%2\"")
            .arg(FrameRatesText(format), parser.value(FpsOption));
    return QStringLiteral("--fps takes a whole number from %1, not \"%2\"")
        .arg(FrameRatesText(format), parser.value(FpsOption));
}

// A number of seconds above 0 and up to most, or the error naming the option.
QString ParseSeconds(const QCommandLineParser &parser, const QString &option, double most, double &seconds)
{
    bool ok = false;
    const QString text = parser.value(option);
    seconds = text.toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > most)
        return QStringLiteral("--%1 takes a number of seconds above 0 and up to %2, not \"%3\"").arg(option).arg(most).arg(text);
    return {};
}

// The video's format by the output's extension; the error when it names none.
QString ParseVideoFormat(const QString &output, VideoFormat &format)
{
    // A wrong extension gets here when a video option was given with a picture's name, as in
    // --turn --output a.png.
    const std::optional<VideoFormat> named = VideoFormatFor(output);
    if (!named)
        return QStringLiteral("a video is written as .mp4, .webm or .gif, and \"%1\" is none of them").arg(output);
    format = *named;
    return {};
}

// The video options, once the controls are set and finished; returns the error, if any.
QString ParseVideo(const QCommandLineParser &parser, RenderRequest &request)
{
    // The order matters: the format limits the frame rate, and the rate is needed to count the
    // frames. request.size must already be final, because the format's size limits are checked
    // against it. The result is built in a local and stored at the end, so a request that failed
    // here does not pass for a video.
    VideoRequest video;
    if (const QString error = ParseVideoFormat(request.output, video.format); !error.isEmpty())
        return error;
    if (!parser.isSet(SecondsOption))
        return QStringLiteral("--seconds S is needed: how long the video runs");
    double seconds = 0;
    if (const QString error = ParseSeconds(parser, SecondsOption, MostSeconds, seconds); !error.isEmpty())
        return error;
    if (const QString error = ParseFps(parser, video.format, video.motion.fps); !error.isEmpty())
        return error;
    video.motion.frames = FrameCount(seconds, video.motion.fps);
    if (const QString problem = VideoSizeProblem(video.format, request.size); !problem.isEmpty())
        return QStringLiteral("--size: ") + problem;
    if (parser.isSet(AnimateOption)) {
        // The animation is checked against the model and the controls already in the request,
        // which is why those must be finished before this function is called.
        const AnimationParse animation = ParseAnimation(request.kind, request, parser.value(AnimateOption));
        if (!animation.error.isEmpty())
            return animation.error;
        video.motion.animate = animation.animation;
    }
    video.motion.turn = parser.isSet(TurnOption);
    request.video = video;
    return {};
}

bool AsksForHandout(const QCommandLineParser &parser)
{
    // Without --output the value is empty and the answer is false; the extension counts in either
    // case, so "Plan.PDF" is a handout.
    return parser.value(OutputOption).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

// --render-lesson FILE --output FILE.pdf [--paper a4|letter] [--colours]. The pictures are drawn
// for the page, so --size has no say; projector colours print best unless --colours says otherwise.
PictureCommand ParseLessonHandout(const QCommandLineParser &parser)
{
    PictureCommand command;
    // Drops a half-built handout, so that a failed command carries nothing but its error.
    const auto fail = [&command](const QString &error) {
        command.error = error;
        command.handout.reset();
        return command;
    };
    // Every option of --render is refused except --output, which names the PDF. They are refused
    // rather than ignored, so that nobody expects an effect they do not have.
    for (const QString &name : OnlyWithRender)
        if (parser.isSet(name) && name != OutputOption)
            return fail(QStringLiteral("--%1 is used only with --render; a lesson's steps say what they show").arg(name));
    if (parser.isSet(FolderOption))
        return fail(QStringLiteral("--output-folder is for the steps' pictures and --output for a handout; give one of them"));
    if (parser.isSet(SizeOption))
        return fail(QStringLiteral("--size is not used for a handout: its pictures are drawn at 300 dpi at their printed size"));
    for (const QString &name : {HoldOption, NoWordsOption})
        if (parser.isSet(name))
            return fail(QStringLiteral("--%1 is used only for a lesson's video, written to --output FILE.mp4, .webm or .gif")
                            .arg(name));
    HandoutRequest handout;
    handout.output = parser.value(OutputOption);
    std::optional<ColourScheme> colours;
    if (const QString error = ParseColours(parser, colours); !error.isEmpty())
        return fail(error);
    // The colours are settled here, so the remembered choice does not reach a handout:
    // RenderCommandMain starts the handout before it looks at the remembered colours. Only
    // --colours changes them.
    handout.options.colours = colours.value_or(ColourScheme::Projector);
    // Without --paper the options keep the paper they were constructed with.
    if (parser.isSet(PaperOption)) {
        const std::optional<HandoutPaper> paper = HandoutPaperNamed(parser.value(PaperOption));
        if (!paper)
            return fail(QStringLiteral("--paper takes a4 or letter, not \"%1\"").arg(parser.value(PaperOption)));
        handout.options.paper = *paper;
    }
    // Loaded last, once the options have passed, and not const, so that the lesson can be moved
    // into the handout instead of copied.
    LessonLoad load = LoadLessonFile(parser.value(LessonOption));
    if (!load.error.isEmpty())
        return fail(load.error);
    handout.lesson = std::move(load.lesson);
    command.handout = std::move(handout);
    return command;
}

} // namespace

// Turns a model's state into a request with the model window's size as its default. Output and
// colours are left for the caller to fill in afterwards, as both parsers do.
RenderRequest RequestForState(const StepState &state)
{
    RenderRequest request;
    request.kind = state.model;
    const DisplayKindTraits &traits = TraitsOf(state.model);
    request.size = QSize(traits.clientWidth, traits.clientHeight);
    request.pose = state.pose;
    request.orthographic = state.orthographic;
    request.highlighted = state.highlighted;
    // Assigns just the ControlState part that RenderRequest inherits; the fields set above keep
    // their values.
    static_cast<ControlState &>(request) = state.controls;
    return request;
}

// An entry with a third string takes a value, and that string is its name in the help;
// --perspective, --turn and --no-words have none and are plain switches. The limits and defaults
// quoted in these texts are typed by hand, so they must be changed together with the constants
// above, such as DefaultFps and DefaultHoldSeconds.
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
                                      "into --output-folder as step-01.png, step-02.png...; or the whole lesson with "
                                      "its camera moves as one video, into --output FILE.mp4, .webm or .gif; or a "
                                      "handout to print, into --output FILE.pdf."),
         QStringLiteral("FILE")},
        {FolderOption, QStringLiteral("The folder for --render-lesson's pictures; made when missing."),
         QStringLiteral("DIR")},
        {ColoursOption, QStringLiteral("normal (on black) or projector (on white, for a lit room), for this run or "
                                       "picture; default: the choice on the Information page."),
         QStringLiteral("SCHEME")},
        {SecondsOption, QStringLiteral("Record a video this long instead of a picture; --output names it .mp4 (H.264), "
                                       ".webm (VP9) or .gif."),
         QStringLiteral("S")},
        {FpsOption, QStringLiteral("The video's frames per second: 1 to 60, for a .gif 1, 2, 4, 5, 10, 20, 25 or 50 (default 25)."), QStringLiteral("N")},
        {AnimateOption, QStringLiteral("Step a control through its values over the video, e.g. "
                                       "LCDLightProgress=0..5."),
         QStringLiteral("NAME=FROM..TO")},
        {TurnOption, QStringLiteral("Turn the model once about its vertical axis over the video.")},
        {HighlightOption, QStringLiteral("Draw these parts highlighted, by their ids, e.g. cathode,anode (docs/parts.md "
                                         "lists them; a wrong one is answered with the model's ids)."),
         QStringLiteral("ID[,ID...]")},
        {HoldOption, QStringLiteral("In a lesson's video, the seconds each step stands still after its camera move "
                                    "(default 4)."),
         QStringLiteral("S")},
        {PaperOption, QStringLiteral("A lesson's handout's paper: a4 or letter (default: the system's, by its country)."),
         QStringLiteral("SIZE")},
        {NoWordsOption, QStringLiteral("In a lesson's video, leave out the steps' titles and texts below the model.")},
    });
}

// Tells three cases apart: not given leaves colours empty without an error, a known name fills it,
// and an unknown one leaves it empty with an error. Callers need the first case to apply their own
// default, which is projector for a handout and the remembered choice for pictures and videos.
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

// CommandLine asks this before AsksForLessonPictures, so a command line with both options goes to
// ParseRenderRequest, which refuses the pair.
bool AsksForRender(const QCommandLineParser &parser)
{
    return parser.isSet(RenderOption);
}

bool AsksForLessonPictures(const QCommandLineParser &parser)
{
    return parser.isSet(LessonOption);
}

// Meant for a command line with neither --render nor --render-lesson, where each of these options
// would have no effect. --colours is absent on purpose, since it also applies to the program's
// windows. When several are given, the first in the order of these checks is named.
QString StrayRenderOption(const QCommandLineParser &parser)
{
    if (parser.isSet(SizeOption))
        return QStringLiteral("--size is used only with --render or --render-lesson.");
    if (parser.isSet(FolderOption))
        return QStringLiteral("--output-folder is used only with --render-lesson.");
    if (parser.isSet(HoldOption))
        return QStringLiteral("--hold is used only with --render-lesson.");
    if (parser.isSet(PaperOption))
        return QStringLiteral("--paper is used only with --render-lesson.");
    if (parser.isSet(NoWordsOption))
        return QStringLiteral("--no-words is used only with --render-lesson.");
    for (const QString &name : OnlyWithRender) {
        if (parser.isSet(name))
            return QStringLiteral("--%1 is used only with --render.").arg(name);
    }
    return {};
}

// Builds the model's state in the order its parts depend on each other: pose, projection, single
// controls, finishing, deflection ticks. The state then becomes a request, and highlights and
// video options are checked against it.
RenderParse ParseRenderRequest(const QCommandLineParser &parser)
{
    RenderParse result;
    RenderRequest &request = result.request;
    // request refers into result, so the returned copy may hold a partly filled request; callers
    // have to look at error first.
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
    // The pose starts as the model's own, so --view turns from there and a command with neither
    // --view nor --pose shows the initial pose.
    state.pose = InitialPose(*kind);
    QSize size(TraitsOf(*kind).clientWidth, TraitsOf(*kind).clientHeight);
    if (const QString error = ParseSize(parser, size); !error.isEmpty())
        return fail(error);

    const QString output = parser.value(OutputOption);
    if (output.isEmpty())
        return fail(QStringLiteral("--output FILE is needed: where the picture goes"));
    // These refusals come before the settings are read, so an option of the wrong mode is reported
    // ahead of a wrong value in --set or --pose.
    if (parser.isSet(LessonOption))
        return fail(QStringLiteral("--render and --render-lesson: give one of them"));
    if (parser.isSet(FolderOption))
        return fail(QStringLiteral("--output-folder is used only with --render-lesson; --render writes to --output"));
    if (parser.isSet(HoldOption))
        return fail(QStringLiteral("--hold is used only with --render-lesson; a --render video runs for --seconds"));
    if (parser.isSet(PaperOption))
        return fail(QStringLiteral("--paper is used only for a lesson's handout: --render-lesson FILE --output FILE.pdf"));
    if (parser.isSet(NoWordsOption))
        return fail(QStringLiteral("--no-words is used only for a lesson's video: --render-lesson FILE --output FILE.mp4"));

    if (parser.isSet(ViewOption) && parser.isSet(PoseOption))
        return fail(QStringLiteral("--view and --pose both set the rotations; give one of them"));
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
    // Settings are applied in the order they were typed, and the first one that fails ends the
    // parsing.
    for (const QString &setting : parser.values(SetOption))
        if (const QString error = ApplySetting(*kind, setting, state.controls); !error.isEmpty())
            return fail(error);

    // Stays 0 unless --frames is given for the tube, so the RunAutoDeflection call below asks for
    // no ticks in the other cases.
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

    // Has to follow the last --set, because it works on the controls as a whole, and to precede
    // the ticks, which start from finished controls.
    if (const QString error = FinishControls(state.controls); !error.isEmpty())
        return fail(error);
    RunAutoDeflection(state.controls, frames);

    // This replaces the whole request, so size, output and colours must be set after it; set
    // earlier, they would be lost. The size from RequestForState is the window's and gives way to
    // the one parsed above, which is the same unless --size was given.
    request = RequestForState(state);
    request.size = size;
    request.output = output;
    request.colours = colours;
    if (parser.isSet(HighlightOption)) {
        // The ids are looked up with the final controls, so this cannot move above the settings or
        // the deflection ticks.
        if (const QString error = PartMarksNamed(*kind, state.controls, parser.value(HighlightOption), request.highlighted);
            !error.isEmpty())
            return fail(error);
    }

    // Either a video's extension or any one of the video options is enough. With --fps 25 --output
    // a.png the request goes to ParseVideo, which refuses the name, instead of quietly becoming a
    // still picture.
    const bool asksForVideo = VideoFormatFor(request.output) || parser.isSet(SecondsOption) ||
                              parser.isSet(FpsOption) || parser.isSet(AnimateOption) || parser.isSet(TurnOption);
    if (asksForVideo) {
        if (parser.isSet(HighlightOption))
            return fail(QStringLiteral("--highlight is for pictures; a video shows its parts as they are"));
        if (const QString error = ParseVideo(parser, request); !error.isEmpty())
            return fail(error);
    }
    return result;
}

// Splits --render-lesson by its output: a .pdf becomes a handout, any other --output a video, and
// no --output one picture per step in --output-folder. The options are checked first and the
// lesson file is read after them, so a mistyped option is reported without touching the file.
PictureCommand ParseLessonPictures(const QCommandLineParser &parser)
{
    PictureCommand command;
    // Clears requests and video together, so a failure cannot leave part of a lesson to be drawn.
    const auto fail = [&command](const QString &error) {
        command.error = error;
        command.requests.clear();
        command.lessonVideo.reset();
        return command;
    };
    if (AsksForHandout(parser))
        return ParseLessonHandout(parser);
    if (parser.isSet(PaperOption))
        return fail(QStringLiteral("--paper is used only for a lesson's handout, written to --output FILE.pdf"));
    // A video goes to --output at the rate of --fps; nothing else of --render's applies.
    const bool video = parser.isSet(OutputOption);
    // For a video --output and --fps pass and the rest are refused, so --output a.mp4 --fps 30 is
    // accepted. For step pictures --fps is refused as well, since they have no frame rate.
    for (const QString &name : OnlyWithRender)
        if (parser.isSet(name) && !(video && (name == OutputOption || name == FpsOption)))
            return fail(QStringLiteral("--%1 is used only with --render; a lesson's steps say what they show").arg(name));
    if (video && parser.isSet(FolderOption))
        return fail(QStringLiteral("--output-folder is for the steps' pictures and --output for a video of the lesson; "
                                   "give one of them"));
    for (const QString &name : {HoldOption, NoWordsOption})
        if (!video && parser.isSet(name))
            return fail(QStringLiteral("--%1 is used only for a lesson's video, written to --output FILE.mp4, .webm or .gif")
                            .arg(name));
    // Kept optional because the default is not known yet: a video takes its size from the lesson,
    // and each step's picture from its own model.
    std::optional<QSize> size;
    if (QSize given; parser.isSet(SizeOption)) {
        if (const QString error = ParseSize(parser, given); !error.isEmpty())
            return fail(error);
        size = given;
    }
    std::optional<ColourScheme> colours;
    if (const QString error = ParseColours(parser, colours); !error.isEmpty())
        return fail(error);
    LessonVideoRequest lessonVideo;
    if (video) {
        lessonVideo.output = parser.value(OutputOption);
        // This is where --output a.png is refused, since any name that does not end in .pdf was
        // taken for a video above.
        if (const QString error = ParseVideoFormat(lessonVideo.output, lessonVideo.format); !error.isEmpty())
            return fail(error);
        if (const QString error = ParseFps(parser, lessonVideo.format, lessonVideo.fps); !error.isEmpty())
            return fail(error);
        // Set before --hold is looked at, so the default stays when the option is missing.
        lessonVideo.holdSeconds = DefaultHoldSeconds;
        if (parser.isSet(HoldOption)) {
            if (const QString error = ParseSeconds(parser, HoldOption, MostHoldSeconds, lessonVideo.holdSeconds);
                !error.isEmpty())
                return fail(error);
        }
    } else {
        command.outputFolder = parser.value(FolderOption);
        // Also reached when neither --output nor --output-folder was given, which is why the
        // message offers both.
        if (command.outputFolder.isEmpty())
            return fail(QStringLiteral("--output-folder DIR is needed: where the pictures go (or --output FILE.mp4, "
                                       ".webm or .gif for a video of the lesson)"));
    }

    const LessonLoad load = LoadLessonFile(parser.value(LessonOption));
    if (!load.error.isEmpty())
        return fail(load.error);
    const int steps = static_cast<int>(load.lesson.steps.size());

    if (video) {
        // The fields are copied one by one because lessonVideo already holds the output, format,
        // rate and hold time from the command line; assigning shown as a whole would overwrite
        // them.
        const LessonVideoRequest shown = LessonVideoOf(load.lesson, !parser.isSet(NoWordsOption));
        lessonVideo.steps = shown.steps;
        lessonVideo.moveSeconds = shown.moveSeconds;
        lessonVideo.titles = shown.titles;
        lessonVideo.texts = shown.texts;
        lessonVideo.questions = shown.questions;
        lessonVideo.size = size.value_or(shown.size);
        // The size can be checked only now, because without --size it comes from the loaded
        // lesson.
        if (const QString problem = VideoSizeProblem(lessonVideo.format, lessonVideo.size); !problem.isEmpty())
            return fail(QStringLiteral("--size: ") + problem);
        // May still be empty; RenderCommandMain then puts in the remembered colours.
        lessonVideo.colours = colours;
        // Without its words: their pages are laid out in fonts, which no application has yet.
        LessonVideoRequest moves = lessonVideo;
        // Changes the copy used for measuring; the video that is returned keeps its titles.
        moves.titles.clear();
        // The limit on --hold alone does not bound the whole: seven steps held 600 s each already
        // come to 4200 s, above the 3600 allowed. Rounding up keeps the message sensible, as
        // 3600.4 s is reported as 3601 and not as the limit itself.
        if (const double seconds = LessonTimeline(moves).Seconds(); seconds > MostSeconds)
            return fail(QStringLiteral("the lesson's video would run %1 s, and a video runs at most %2 s; a shorter "
                                       "--hold makes it shorter")
                            .arg(std::ceil(seconds))
                            .arg(MostSeconds));
        command.lessonVideo = lessonVideo;
        return command;
    }

    // Used to join paths and nothing else; the folder itself is made later, by RenderCommandMain.
    const QDir folder(command.outputFolder);
    for (int i = 0; i < steps; ++i) {
        // Loading has resolved every step once already.
        RenderRequest request = RequestForState(ResolveStep(load.lesson.steps[static_cast<std::size_t>(i)]).state);
        // Without --size each picture takes the window size of its step's model, so the pictures
        // of one lesson can differ in size.
        request.size = size.value_or(request.size);
        // Files count from 1 while i counts from 0. The total goes along so that all names get the
        // same number of digits.
        request.output = folder.filePath(StepPictureName(i + 1, steps));
        request.colours = colours;
        // The order of the steps is kept, and RenderCommandMain draws in this order and stops at
        // the first failure.
        command.requests.push_back(request);
    }
    return command;
}
