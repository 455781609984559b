/*
 * Carries out a checked picture command without a window, as a handout, a lesson's video, or a
 * list of pictures and videos. RenderCommandMain prepares Qt, the language and the remembered
 * colours, then takes the first of these the command holds. Both kinds of recording go through
 * Record, whose progress callback also carries the wish to stop. Failures pass through Failed,
 * which prints the reason with Qt's held-back messages and gives status 1.
 */
#include "RenderCommand.h"

#include "DataFolder.h"
#include "DisplaylessGl.h"
#include "Handout.h"
#include "Language.h"
#include "LessonVideo.h"
#include "PictureFile.h"
#include "PictureRender.h"
#include "Preferences.h"
#include "Recording.h"
#include "RenderRequest.h"
#include "StatePicture.h"
#include "SurfaceFormat.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

void PrintError(const QString &text)
{
    std::fprintf(stderr, "veloran: %s\n", qPrintable(text));
}

// Qt's own warnings (no runtime folder, platform notes) are kept back and shown only when the
// command fails, so that a successful run prints nothing.
QStringList &HeldBackMessages()
{
    // Built on first use, so the message handler can add to it however early Qt sends its first
    // message.
    static QStringList messages;
    return messages;
}

void HoldBackMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // A fatal message cannot wait for Failed, which would not run any more.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "veloran: %s\n", qPrintable(message));  // Qt aborts next
    HeldBackMessages() << message;
}

int Failed(const QString &text)
{
    PrintError(text);
    for (const QString &message : HeldBackMessages())
        std::fprintf(stderr, "  (Qt: %s)\n", qPrintable(message));
    return 1;
}

// Ctrl+C or a kill while recording: stop at the next frame, so that no partial file stays.
volatile std::sig_atomic_t StopRequested = 0;

// Sets a flag and nothing more, since a signal handler may do very little; the progress callback
// reads it between frames.
void RequestStop(int)
{
    StopRequested = 1;
}

// A percentage on a terminal, where someone watches; nothing in a log or a pipe.
RecordingProgress ProgressOnTerminal()
{
    const bool terminal = isatty(fileno(stderr));
    return [terminal, shown = -1](int done, int total) mutable {
        // Multiplying as long long keeps 100 * done from overflowing an int, and total must not be
        // 0. The division rounds down: 999 of 1000 frames gives 99, so 100 appears only with the
        // last frame, and the newline that ends the rewritten line is printed once.
        const int percent = static_cast<int>(100LL * done / total);
        if (terminal && percent != shown) {
            shown = percent;
            std::fprintf(stderr, "\rveloran: recording %3d%%%s", percent, done == total ? "\n" : "");
            std::fflush(stderr);
        }
        // False tells the recorder to stop.
        return StopRequested == 0;
    };
}

// Records with Ctrl+C and SIGTERM asking to stop; the exit status and the reason of a failure.
int Record(const QString &output, const std::function<VideoOutcome(const RecordingProgress &)> &record)
{
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const VideoOutcome outcome = record(ProgressOnTerminal());
    // With the default handling back, Ctrl+C ends the process at once again instead of setting a
    // flag nobody reads.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    switch (outcome.status) {
    case VideoOutcome::Status::Written: return 0;
    // A recording stopped on request also ends with status 1, but its reason stands alone, without
    // "cannot record".
    case VideoOutcome::Status::Cancelled: return Failed(outcome.reason);
    case VideoOutcome::Status::Failed: break;
    }
    return Failed(QStringLiteral("cannot record %1: %2").arg(output, outcome.reason));
}

int RunRecording(const RenderRequest &request)
{
    RecordingRequest recording;
    recording.kind = request.kind;
    recording.start = request;
    recording.pose = request.pose;
    recording.orthographic = request.orthographic;
    recording.size = request.size;
    recording.pixelScale = PixelScaleForSize(request.kind, request.size);
    // request.video is read unchecked, so this function must be called only for a request that has
    // one, as RunRenderCommand does.
    recording.motion = request.video->motion;
    recording.output = request.output;
    recording.replaceExisting = true;  // a command writes where it is told
    recording.format = request.video->format;
    return Record(request.output, [&recording](const RecordingProgress &progress) {
        return RecordVideo(recording, ProgramDataFolder(), progress);
    });
}

int RunHandoutCommand(const HandoutRequest &handout, const QString &language)
{
    HandoutOptions options = handout.options;
    options.language = language;
    if (const QString failure = WriteHandout(handout.lesson, options, handout.output); !failure.isEmpty())
        return Failed(QStringLiteral("cannot write %1: %2").arg(handout.output, failure));
    return 0;
}

} // namespace

int RunRenderCommand(const RenderRequest &asked)
{
    RenderRequest request = asked;
    // Done on the copy and before the branch, so that a video and a still picture both get the
    // colours. Normal applies only when the caller left the choice open.
    SetColourScheme(request, request.colours.value_or(ColourScheme::Normal));
    if (request.video)
        return RunRecording(request);
    const StatePicture drawn = DrawStatePicture(
        StepState{request.kind, request, request.pose, request.orthographic, request.highlighted}, request.size,
        ProgramDataFolder());
    if (!drawn.error.isEmpty())
        return Failed(drawn.error);
    if (const QString failure = WritePictureFile(drawn.picture, request.output); !failure.isEmpty())
        return Failed(QStringLiteral("cannot write %1: %2").arg(request.output, failure));
    return 0;
}

int RenderCommandMain(int argc, char **argv, const PictureCommand &command, const QString &language)
{
    // The platform has to be set before the application object exists, because its constructor
    // loads the platform plugin; the message handler goes in early to catch what that prints.
    qputenv("QT_QPA_PLATFORM", WindowlessQtPlatform());
    qInstallMessageHandler(HoldBackMessage);
    UseVeloranSurfaceFormat();
    QGuiApplication application(argc, argv);
    // What the program remembers applies to its pictures too, unless the command line says otherwise.
    const Preferences remembered = ReadPreferences(QSettings());
    const QString spoken = StartLanguage(language, remembered.language, QLocale::system());
    InstallLanguage(application, spoken);
    if (command.handout)
        return RunHandoutCommand(*command.handout, spoken);
    if (command.lessonVideo) {
        LessonVideoRequest video = *command.lessonVideo;
        // Colours from the command line win; the remembered ones fill the gap.
        video.colours = video.colours.value_or(remembered.colours);
        video.replaceExisting = true;
        video.language = spoken;
        return Record(video.output, [&video](const RecordingProgress &progress) {
            return RecordLesson(video, ProgramDataFolder(), progress);
        });
    }
    // The folder is empty for --render, which names a file instead. mkpath also succeeds when the
    // folder is already there.
    if (!command.outputFolder.isEmpty() && !QDir().mkpath(command.outputFolder))
        return Failed(QStringLiteral("cannot make the folder %1").arg(command.outputFolder));
    // Each request is copied, so filling in the remembered colours leaves the command unchanged.
    // Pictures written before a failure stay on disk.
    for (RenderRequest picture : command.requests) {
        picture.colours = picture.colours.value_or(remembered.colours);
        if (const int status = RunRenderCommand(picture); status != 0)
            return status;
    }
    return 0;
}
