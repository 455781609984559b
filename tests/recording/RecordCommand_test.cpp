#include "../app/ProgramRun.h"
#include "DecodedVideo.h"
#include "FileSizeLimit.h"
#include "HighlightPixels.h"
#include "Motion.h"
#include "VideoFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A recording takes longer than a picture, most of all under the sanitizers.
CommandRun Record(const QStringList &arguments)
{
    return RunProgram(Program(), arguments, 240000);
}

// What each codec may change in a model's picture, measured against --render of the same state
// (docs/video.md): a mean channel difference and a share of pixels far apart.
struct Tolerance {
    double meanChannel;
    double farShare;
};

Tolerance ToleranceOf(VideoFormat format)
{
    switch (format) {
    case VideoFormat::Mp4: return {1.0, 0.012};   // measured at most 0.31 and 0.0033
    case VideoFormat::WebM: return {1.0, 0.012};  // measured at most 0.31 and 0.0039
    case VideoFormat::Gif: break;
    }
    return {2.5, 0.005};                           // measured at most 1.26 and 0
}

QImage Rendered(const QStringList &arguments, const QString &file)
{
    const CommandRun run = Record(arguments + QStringList{QStringLiteral("--output"), file});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// The decoded frame is the rendered picture within the codec's tolerance, and nearer to it than
// to the picture of the frame before, so a recording one step off does not pass.
void ExpectLike(const QImage &decoded, const QImage &rendered, const QImage &frameBefore, VideoFormat format,
                const std::string &what)
{
    ASSERT_FALSE(rendered.isNull()) << what;
    const QImage frame = decoded.copy(rendered.rect());
    const PictureDifference difference = ComparePictures(frame, rendered);
    const Tolerance tolerance = ToleranceOf(format);
    EXPECT_LE(difference.meanChannel, tolerance.meanChannel) << what;
    EXPECT_LE(difference.farShare, tolerance.farShare) << what;
    if (!frameBefore.isNull())
        EXPECT_LT(difference.meanChannel, ComparePictures(frame, frameBefore).meanChannel) << what;
}

struct Recording {
    const char *name;
    VideoFormat format;
    QStringList state;       // --render MODEL and the controls
    QStringList motion;      // --seconds and what moves
    int fps;
    int frames;
    QStringList lastState;    // what --render needs for the last frame's picture, after state
    QStringList beforeLast;   // and for the frame before it
};

} // namespace

TEST(RecordCommand, FirstAndLastFramesAreTheRenderedPictures)
{
    QTemporaryDir folder;
    // 18 sweep ticks of 50 ms come by the last frame, 0.9 s in.
    const QStringList sweepingTube{"--render", "tube", "--size", "321x241", "--set", "EinschaltenBtn=1",
                                   "--set", "AutoAblenkung=1", "--set", "AutoAblenkungStep=9"};
    const Recording recordings[] = {
        {"tube sweep", VideoFormat::Mp4, sweepingTube, {"--seconds", "1", "--fps", "10"}, 10, 10, {"--frames", "18"}, {"--frames", "16"}},
        {"tube sweep", VideoFormat::WebM, sweepingTube, {"--seconds", "1", "--fps", "10"}, 10, 10, {"--frames", "18"},
         {"--frames", "16"}},
        {"tube sweep", VideoFormat::Gif, sweepingTube, {"--seconds", "1", "--fps", "10"}, 10, 10, {"--frames", "18"},
         {"--frames", "16"}},
        {"lcd stages", VideoFormat::Mp4, {"--render", "lcd", "--set", "LCDTurnedOn=1", "--set", "ShowPixelR=1", "--set", "LCDColorR=100",
          "--set", "LCDColorG=60"},
         {"--seconds", "0.4", "--animate", "LCDLightProgress=0..5"}, 25, 10, {"--set", "LCDLightProgress=5"},
         {"--set", "LCDLightProgress=4"}},
        // The turn ends where it began; the layers are apart.
        {"plasma layers turning", VideoFormat::Gif, {"--render", "plasma", "--set", "PlasmaPixelsX=2", "--view", "diagonal"},
         {"--seconds", "0.5", "--fps", "10", "--turn", "--animate", "PlasmaTranslateLayers=0..200"}, 10, 5,
         {"--set", "PlasmaTranslateLayers=200"}, {}},
    };
    for (const Recording &r : recordings) {
        const std::string what = std::string(r.name) + " ." + VideoSuffix(r.format);
        const QString video = folder.filePath(QStringLiteral("v.") + QLatin1String(VideoSuffix(r.format)));
        const CommandRun run = Record(r.state + r.motion + QStringList{QStringLiteral("--output"), video});
        ASSERT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << what << ": silent when stderr is no terminal\n"
                                                            << run.err.toStdString();
        const DecodedVideo decoded = DecodeVideo(video);
        EXPECT_TRUE(decoded.error.isEmpty()) << what << decoded.error.toStdString();
        EXPECT_EQ(decoded.frames, r.frames) << what;
        EXPECT_NEAR(1 / decoded.fps, 1.0 / r.fps, 1e-6) << what;
        const QImage first = Rendered(r.state, folder.filePath(QStringLiteral("first.png")));
        EXPECT_EQ(decoded.size, EncodedSize(r.format, first.size())) << what;
        ExpectLike(decoded.first, first, {}, r.format, what + ", first frame");
        const QImage last = Rendered(r.state + r.lastState, folder.filePath(QStringLiteral("last.png")));
        const QImage before = r.beforeLast.isEmpty()
                                  ? QImage()
                                  : Rendered(r.state + r.beforeLast, folder.filePath(QStringLiteral("before.png")));
        ExpectLike(decoded.last, last, before, r.format, what + ", last frame");
        // The two differ, or the test would not see a recording stuck on its first frame.
        EXPECT_GT(ComparePictures(first, last).farShare, 0.001) << what;
        QFile::remove(video);
    }
}

namespace {

// Two tube steps, the second turned and reached by a 0.4 s move, and an LCD step reached in 0.2 s.
const char ThreeStepLesson[] = R"({"format": "veloran-lesson", "version": 1, "title": {"en": "Video"}, "steps": [
    {"title": {"en": "One"}, "model": "tube", "set": {"showCaptionsRoehre": 1}, "view": "front"},
    {"title": {"en": "Two"}, "model": "tube", "set": {"EinschaltenBtn": 1}, "view": "diagonal", "seconds": 0.4},
    {"title": {"en": "Three"}, "model": "lcd", "set": {"LCDTurnedOn": 1}, "pose": [10, -40, 0, 0, 0, 0, 1],
     "seconds": 0.2}]})";

QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return file.fileName();
}

} // namespace

// Without words, the frames at each step's rest are the lesson's pictures of the steps; the
// frames of a move lie between them.
TEST(RecordCommand, ALessonsVideoShowsItsStepsAndTheMovesBetween)
{
    QTemporaryDir folder;
    const QString lesson = WriteFile(folder, QStringLiteral("three.veloran"), ThreeStepLesson);
    const QStringList common{"--render-lesson", lesson, "--size", "320x240"};
    const CommandRun pictures = Record(common + QStringList{"--output-folder", folder.filePath(QStringLiteral("steps"))});
    ASSERT_EQ(pictures.status, 0) << pictures.err.toStdString();
    QImage step[3];
    for (int i = 0; i < 3; ++i)
        step[i] = QImage(folder.filePath(QStringLiteral("steps/step-0%1.png").arg(i + 1))).convertToFormat(QImage::Format_RGB32);

    // At 10 frames a second and 0.3 s a step: frames 0-2 the first step, 3-6 the move to the
    // second and 6-9 its rest, 10 the move to the LCD and 11-14 its rest.
    for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::Gif}) {
        const std::string what = std::string("lesson .") + VideoSuffix(format);
        const QString video = folder.filePath(QStringLiteral("lesson.") + QLatin1String(VideoSuffix(format)));
        const CommandRun run =
            Record(common + QStringList{"--no-words", "--fps", "10", "--hold", "0.3", "--output", video});
        ASSERT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        const DecodedVideo decoded = DecodeVideo(video, {2, 4, 6, 9});
        EXPECT_TRUE(decoded.error.isEmpty()) << what << decoded.error.toStdString();
        EXPECT_EQ(decoded.frames, 15) << what;
        EXPECT_EQ(decoded.size, EncodedSize(format, QSize(320, 240))) << what;
        ExpectLike(decoded.first, step[0], step[1], format, what + ", first frame");
        ExpectLike(decoded.kept.at(2), step[0], step[1], format, what + ", the first step held");
        ExpectLike(decoded.kept.at(6), step[1], step[0], format, what + ", the move's end");
        ExpectLike(decoded.kept.at(9), step[1], step[0], format, what + ", the second step held");
        ExpectLike(decoded.last, step[2], step[1], format, what + ", last frame");
        // Halfway through the move the tube is seen from neither step's direction.
        const QImage moving = decoded.kept.at(4).copy(step[0].rect());
        const Tolerance tolerance = ToleranceOf(format);
        for (const QImage &rest : {step[0], step[1]})
            EXPECT_GT(ComparePictures(moving, rest).farShare, 10 * tolerance.farShare) << what << ", halfway";
    }
}

TEST(RecordCommand, BadInputIsRefusedWithAReasonAndNoFile)
{
    QTemporaryDir folder;
    const QString mp4 = folder.filePath(QStringLiteral("x.mp4"));
    const QString gif = folder.filePath(QStringLiteral("x.gif"));
    const QStringList tube{"--render", "tube"};
    // Written outside the folder that must stay empty.
    QTemporaryDir lessonFolder;
    const QStringList lesson{"--render-lesson", WriteFile(lessonFolder, QStringLiteral("l.veloran"), ThreeStepLesson)};
    QByteArray sevenSteps = R"({"format": "veloran-lesson", "version": 1, "title": {"en": "Long"}, "steps": [)";
    for (int i = 0; i < 7; ++i)
        sevenSteps += QByteArray(i ? "," : "") + R"({"title": {"en": "Same"}, "model": "plasma", "seconds": 0})";
    const QStringList longLesson{"--render-lesson",
                                 WriteFile(lessonFolder, QStringLiteral("long.veloran"), sevenSteps + "]}")};
    const struct {
        QStringList arguments;
        int status;
        const char *mentions;
    } cases[] = {
        {tube + QStringList{"--seconds", "2", "--output", folder.filePath("x.avi")}, 2, ".mp4, .webm or .gif"},
        {tube + QStringList{"--turn", "--output", folder.filePath("x.png")}, 2, ".mp4, .webm or .gif"},
        {tube + QStringList{"--output", mp4}, 2, "--seconds S is needed"},
        {tube + QStringList{"--seconds", "0", "--output", mp4}, 2, "--seconds takes a number of seconds above 0"},
        {tube + QStringList{"--seconds", "-3", "--output", mp4}, 2, "not \"-3\""},
        {tube + QStringList{"--seconds", "soon", "--output", mp4}, 2, "not \"soon\""},
        {tube + QStringList{"--seconds", "nan", "--output", mp4}, 2, "not \"nan\""},
        {tube + QStringList{"--seconds", "inf", "--output", mp4}, 2, "not \"inf\""},
        {tube + QStringList{"--seconds", "3601", "--output", mp4}, 2, "up to 3600"},
        {tube + QStringList{"--seconds", "1", "--fps", "0", "--output", mp4}, 2, "--fps takes a whole number from 1 to 60"},
        {tube + QStringList{"--seconds", "1", "--fps", "61", "--output", mp4}, 2, "not \"61\""},
        {tube + QStringList{"--seconds", "1", "--fps", "12.5", "--output", mp4}, 2, "not \"12.5\""},
        {tube + QStringList{"--seconds", "1", "--fps", "30", "--output", gif}, 2, "--fps for a .gif takes 1, 2, 4, 5, 10, 20, 25 or 50"},
        {tube + QStringList{"--seconds", "1", "--fps", "60", "--output", gif}, 2, "not \"60\""},
        {tube + QStringList{"--seconds", "1", "--size", "5000x300", "--output", mp4}, 2, "up to 4096 pixels a side"},
        {tube + QStringList{"--seconds", "1", "--animate", "Turbo=0..1", "--output", mp4}, 2, "the tube has no control \"Turbo\""},
        {tube + QStringList{"--seconds", "1", "--animate", "TubeLightProgress=0..4", "--output", mp4}, 2,
         "TubeLightProgress takes a whole number from 0 to 3"},
        {tube + QStringList{"--seconds", "1", "--animate", "TubeLightProgress", "--output", mp4}, 2, "NAME=FROM..TO"},
        {{"--seconds", "1"}, 2, "--seconds is used only with --render"},
        {tube + QStringList{"--seconds", "0.2", "--output", folder.filePath("missing/x.mp4")}, 1, "cannot write in"},
        {tube + QStringList{"--seconds", "0.2", "--output", folder.path() + "/"}, 2, ".mp4, .webm or .gif"},
        {tube + QStringList{"--seconds", "1", "--hold", "2", "--output", mp4}, 2, "--hold is used only with --render-lesson"},
        {{"--hold", "2"}, 2, "--hold is used only with --render-lesson"},
        {lesson + QStringList{"--output", folder.filePath("x.png")}, 2, ".mp4, .webm or .gif"},
        {lesson + QStringList{"--output", mp4, "--hold", "0"}, 2, "--hold takes a number of seconds above 0 and up to 600"},
        {lesson + QStringList{"--output", mp4, "--hold", "601"}, 2, "not \"601\""},
        {lesson + QStringList{"--output", mp4, "--fps", "0"}, 2, "--fps takes a whole number from 1 to 60"},
        {lesson + QStringList{"--output", gif, "--fps", "30"}, 2, "--fps for a .gif takes 1, 2, 4, 5, 10, 20, 25 or 50"},
        {lesson + QStringList{"--output", mp4, "--seconds", "3"}, 2, "--seconds is used only with --render"},
        {lesson + QStringList{"--output", mp4, "--output-folder", folder.filePath("steps")}, 2, "give one of them"},
        {lesson + QStringList{"--output-folder", folder.filePath("steps"), "--hold", "2"}, 2, "--hold is used only for a lesson's video"},
        {lesson + QStringList{"--output-folder", folder.filePath("steps"), "--no-words"}, 2,
         "--no-words is used only for a lesson's video"},
        {lesson + QStringList{"--output", folder.filePath("x.pdf"), "--no-words"}, 2,
         "--no-words is used only for a lesson's video"},
        {tube + QStringList{"--seconds", "1", "--no-words", "--output", mp4}, 2, "--no-words is used only for a lesson's video"},
        {{"--no-words"}, 2, "--no-words is used only with --render-lesson"},
        {lesson + QStringList{"--output", mp4, "--size", "5000x300"}, 2, "up to 4096 pixels a side"},
        {longLesson + QStringList{"--output", mp4, "--hold", "600"}, 2, "the lesson's video would run 4200 s"},
        {lesson + QStringList{"--output", folder.filePath("missing/x.mp4")}, 1, "cannot write in"},
    };
    for (const auto &c : cases) {
        const CommandRun run = Record(c.arguments);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.mentions))) << name << "\n" << run.err.toStdString();
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "no case may leave a file";
}

// Each frame of a GIF lasts the same whole hundredths of a second, for --render and a lesson alike;
// the command line writes over what is at --output.
TEST(RecordCommand, AGifsFramesAllLastTheirRatesHundredths)
{
    QTemporaryDir folder;
    const QString lesson = WriteFile(folder, QStringLiteral("l.veloran"), ThreeStepLesson);
    const QString gif = folder.filePath(QStringLiteral("x.gif"));
    const struct {
        QStringList arguments;
        int frames;
        int delay;
    } cases[] = {
        {{"--render", "lcd", "--size", "80x60", "--seconds", "0.4", "--fps", "25"}, 10, 4},
        {{"--render", "lcd", "--size", "80x60", "--seconds", "0.2", "--fps", "50"}, 10, 2},
        // Holds of 5 frames, moves of 10 and 5.
        {{"--render-lesson", lesson, "--size", "80x60", "--hold", "0.2", "--fps", "25"}, 30, 4},
    };
    for (const auto &c : cases) {
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        const CommandRun run = Record(c.arguments + QStringList{"--output", gif});
        ASSERT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        EXPECT_EQ(GifDelays(gif), std::vector<int>(std::size_t(c.frames), c.delay)) << what;
    }
}

// On a terminal the recording says how far it is; `script` gives the command one.
TEST(RecordCommand, ShowsItsProgressOnlyOnATerminal)
{
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("p.mp4"));
    // `script` is not ours: in the sanitizer build it inherits the preloaded runtime and would
    // report its own leaks, so only the program it starts keeps the leak check.
    const QString command =
        QStringLiteral("ASAN_OPTIONS='%3' '%1' --render lcd --size 160x120 --seconds 1 --fps 10 --output '%2'")
            .arg(Program(), video, qEnvironmentVariable("ASAN_OPTIONS"));
    const CommandRun run =
        RunProgram(QStringLiteral("env"), {"ASAN_OPTIONS=detect_leaks=0", "script", "-qec", command, "/dev/null"}, 240000);
    ASSERT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("recording  10%"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("recording 100%"))) << run.out.toStdString();
    EXPECT_EQ(DecodeVideo(video).frames, 10);
}

TEST(RecordCommand, ALessonsVideoDrawsItsStepsHighlights)
{
    QTemporaryDir folder;
    const QString lesson = folder.filePath("parts.veloran");
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "veloran-lesson", "version": 2, "title": "Parts", "steps": [
        {"model": "tube", "set": {"EinschaltenBtn": 1}, "view": "front", "seconds": 0, "highlight": ["anode"]},
        {"model": "tube", "set": {"EinschaltenBtn": 1}, "view": "front", "seconds": 0}]})");
    file.close();
    const QString video = folder.filePath("parts.mp4");
    const CommandRun run = Record({"--render-lesson", lesson, "--output", video, "--hold", "1", "--no-words", "--fps", "10"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const DecodedVideo decoded = DecodeVideo(video, {5, 15});
    ASSERT_EQ(decoded.frames, 20);
    EXPECT_GT(MagentaPixels(decoded.kept.at(5)), 50);
    EXPECT_EQ(MagentaPixels(decoded.kept.at(15)), 0);
}

namespace {

// Whether the process holds a file of that folder open: a recording that has begun to write.
bool WritesIn(qint64 process, const QString &folder)
{
    const QDir files(QStringLiteral("/proc/%1/fd").arg(process));
    for (const QString &file : files.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = ::readlink(QFile::encodeName(files.filePath(file)).constData(), target, sizeof target);
        if (length > 0 && QFile::decodeName(QByteArray(target, int(length))).startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

// Killed part way, when nothing of its own can clean up, a recording leaves the folder as it was:
// the file it would replace untouched and nothing half written beside it.
TEST(RecordCommand, AKilledRecordingLeavesTheFolderAsItWas)
{
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("x.mp4"));
    const QByteArray earlier = "an earlier video";
    WriteFile(folder, QStringLiteral("x.mp4"), earlier);
    QProcess recording;
    recording.start(Program(), {"--render", "tube", "--set", "EinschaltenBtn=1", "--seconds", "60", "--output", video});
    ASSERT_TRUE(recording.waitForStarted());
    const QDeadlineTimer deadline(120000);
    while (!WritesIn(recording.processId(), folder.path()) && recording.state() == QProcess::Running &&
           !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(WritesIn(recording.processId(), folder.path())) << "the recording began to write";
    QThread::msleep(500);  // frames on their way into the file
    ASSERT_EQ(recording.state(), QProcess::Running);
    recording.kill();
    ASSERT_TRUE(recording.waitForFinished());
    const QStringList left =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.join(QLatin1Char(' ')).toStdString(), "x.mp4");
    QFile kept(video);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
}

// Where the disk cannot hold the video (here: a file may grow to 8 KiB, a third at most of what
// each needs), the recording fails saying why, leaves nothing of itself behind, and the file it would
// have replaced stays as it was.
TEST(RecordCommand, AVideoTheDiskCannotHoldFailsAndLeavesTheFolderAsItWas)
{
    QTemporaryDir lessonFolder;
    const QString lesson = WriteFile(lessonFolder, QStringLiteral("l.veloran"), ThreeStepLesson);
    const QStringList turningTube{"--render", "tube", "--set", "EinschaltenBtn=1", "--turn", "--seconds", "2"};
    const struct {
        QStringList arguments;
        const char *suffix;
    } cases[] = {
        {turningTube, "mp4"},
        {turningTube, "webm"},
        {turningTube, "gif"},
        {{"--render-lesson", lesson, "--hold", "0.5"}, "gif"},
    };
    const QByteArray earlier = "an earlier video";
    for (const auto &c : cases) {
        for (bool replacing : {false, true}) {
            const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString() + " ." + c.suffix +
                                     (replacing ? ", over a file" : "");
            QTemporaryDir folder;
            const QString name = QStringLiteral("x.") + QLatin1String(c.suffix);
            if (replacing)
                WriteFile(folder, name, earlier);
            CommandRun run;
            {
                const FileSizeLimit limit(8 * 1024);
                run = Record(c.arguments + QStringList{"--size", "320x240", "--output", folder.filePath(name)});
            }
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_TRUE(run.err.contains(QLatin1String("File too large"))) << what << "\n" << run.err.toStdString();
            const QStringList left =
                QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            EXPECT_EQ(left.join(QLatin1Char(' ')).toStdString(), replacing ? name.toStdString() : "") << what;
            if (replacing) {
                QFile kept(folder.filePath(name));
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << what;
                EXPECT_EQ(kept.readAll(), earlier) << what;
            }
        }
    }
}
