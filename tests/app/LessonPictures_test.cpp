// --render-lesson: one picture a step, each the same as --render draws for the step's state.
#include "FileSizeLimit.h"
#include "LessonFile.h"
#include "ModelStates.h"
#include "PictureFile.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Runs the program as a command with --render-lesson and judges it by exit status, error text and
// the files it leaves. Built-in lessons are loaded here as well, so that RenderArguments can turn
// a step into a --render command whose picture must match the lesson's. Other tests cover refused
// arguments, a write that fails halfway and the colours in one lesson's pictures. Size is shared
// by both sides of the comparison, and output goes into temporary folders.
const QString Size = QStringLiteral("320x240");

// --render's arguments for what a step shows.
QStringList RenderArguments(const LessonStep &step)
{
    QStringList arguments{QStringLiteral("--render"), QLatin1String(ModelName(step.model)), QStringLiteral("--size"), Size};
    if (step.perspective)
        arguments << QStringLiteral("--perspective");
    // One --set pair for each control the step names: a step that sets TVBtn to 1 adds "--set
    // TVBtn=1".
    for (const auto &[name, value] : step.set)
        arguments << QStringLiteral("--set") << QStringLiteral("%1=%2").arg(name).arg(value);
    // View and pose are optional; when a step has neither, nothing is passed and --render keeps
    // its own default.
    if (step.view)
        arguments << QStringLiteral("--view") << *step.view;
    if (step.pose)
        arguments << PoseArguments(*step.pose);
    // The parts travel as one argument, so anode and cathode become "anode,cathode".
    if (!step.highlight.isEmpty())
        arguments << QStringLiteral("--highlight") << step.highlight.join(QLatin1Char(','));
    return arguments;
}

// How many pixels are anything but the black background.
int LitPixels(const QImage &picture)
{
    int lit = 0;
    // qGray weighs green most and blue least: pure red comes to 87 and counts, while dim pixels at
    // 40 or below do not.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += qGray(picture.pixel(x, y)) > 40;
    return lit;
}

} // namespace

TEST(LessonPictures, EveryBuiltInStepIsDrawnAsRenderDrawsItsState)
{
    const QStringList lessons = BuiltInLessonFiles();
    ASSERT_FALSE(lessons.isEmpty());
    for (const QString &file : lessons) {
        SCOPED_TRACE(file.toStdString());
        const LessonLoad load = LoadLessonFile(file);
        // Comparing the error with an empty text, not testing a flag, makes a failure print why
        // the lesson did not load.
        ASSERT_EQ(load.error.toStdString(), "");
        QTemporaryDir folder;
        const QString pictures = folder.filePath(QStringLiteral("pictures"));  // made by the command
        // The size and language given here are repeated for --render below, so neither can account
        // for a difference between the pictures.
        const CommandRun run = Veloran({QStringLiteral("--render-lesson"), file, QStringLiteral("--output-folder"),
                                        pictures, QStringLiteral("--size"), Size, QStringLiteral("--lang"),
                                        QStringLiteral("de")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << run.err.toStdString();

        QStringList expectedNames;
        // Numbers start at 1 and are padded to two digits: index 0 gives step-01.png and index 9
        // gives step-10.png, so sorting by name keeps the steps in order.
        for (size_t i = 0; i < load.lesson.steps.size(); ++i)
            expectedNames << QStringLiteral("step-%1.png").arg(i + 1, 2, 10, QLatin1Char('0'));
        // The whole listing is compared, so a surplus file fails as surely as a missing one.
        ASSERT_EQ(QDir(pictures).entryList(QDir::Files, QDir::Name), expectedNames);

        for (size_t i = 0; i < load.lesson.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // Lies beside the pictures folder, not in it, and is written again for each step.
            const QString single = folder.filePath(QStringLiteral("single.png"));
            const CommandRun render = Veloran(RenderArguments(load.lesson.steps[i]) +
                                              QStringList{QStringLiteral("--lang"), QStringLiteral("de"),
                                                          QStringLiteral("--output"), single});
            ASSERT_EQ(render.status, 0) << render.err.toStdString();
            // Both pictures are brought to one pixel format, so the comparison is about colours
            // and not about how the PNG files store them.
            const QImage stepPicture = QImage(QDir(pictures).filePath(expectedNames[i])).convertToFormat(QImage::Format_RGB32);
            const QImage renderPicture = QImage(single).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(stepPicture.size(), QSize(320, 240));
            EXPECT_TRUE(stepPicture == renderPicture);
            // Two black pictures would be equal too, so more than 1536 pixels, a fiftieth of 320
            // by 240, have to be lit.
            EXPECT_GT(LitPixels(stepPicture), 320 * 240 / 50) << "the model is drawn, not just a black frame";
        }
    }
}

TEST(LessonPictures, ErrorsExitAsRenderDoesAndWriteNothing)
{
    QTemporaryDir folder;
    const QString lesson = folder.filePath(QStringLiteral("bad.veloran"));
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 101 is one past the top of the range that the first case's message quotes.
    file.write(R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": [{"model": "lcd", "set": {"LCDColorR": 101}}]})");
    file.close();
    const QString good = BuiltInLessonFiles().value(0);
    const QString out = folder.filePath(QStringLiteral("out"));
    // A plain file stands where the last case needs a parent folder, so "blocker/sub" cannot be
    // made.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        QStringList arguments;
        int status;
        const char *mentions;
    };
    // Status 2 goes with arguments or a lesson file that are refused, status 1 with work that
    // fails after they were accepted. The messages are part of what is checked, so rewording one
    // in the program means changing it here.
    const Case cases[] = {
        {{"--render-lesson", lesson, "--output-folder", out}, 2,
         "bad.veloran, step 1: LCDColorR takes a whole number from 0 to 100, not \"101\""},
        {{"--render-lesson", folder.filePath(QStringLiteral("none.veloran")), "--output-folder", out}, 2,
         "none.veloran: cannot be read"},
        {{"--render-lesson", good}, 2, "--output-folder DIR is needed"},
        {{"--render-lesson", good, "--output-folder", out, "--set", "TVBtn=1"}, 2, "--set is used only with --render"},
        {{"--render-lesson", good, "--output-folder", out, "--size", "0x0"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"--render", "tube", "--output", folder.filePath(QStringLiteral("x.png")), "--render-lesson", good}, 2,
         "--render and --render-lesson"},
        {{"--output-folder", out}, 2, "--output-folder is used only with --render-lesson"},
        {{"--render-lesson", good, "--output-folder", folder.filePath(QStringLiteral("blocker/sub"))}, 1,
         "cannot make the folder"},
    };
    for (const Case &c : cases)
        ExpectFailure(c.arguments, c.status, c.mentions);
    // The cases that name this folder share it, so one look at the end covers them together.
    EXPECT_FALSE(QFileInfo::exists(out)) << "no case may leave a folder or a picture";
}

// The pictures of an earlier run stay as they were when the disk cannot hold the new ones; each
// is small enough to wait in Qt's buffer until its file closes.
TEST(LessonPictures, ADiskThatCannotHoldThePicturesExitsWithTheReasonAndKeepsTheOldOnes)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out"));
    const QString lesson = BuiltInLessonFiles().value(0);
    // The second run asks for 96x72 instead of 80x60, so a picture that was replaced would differ
    // from the bytes kept here.
    const CommandRun first = Veloran({"--render-lesson", lesson, "--output-folder", out, "--size", "80x60"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // Hidden entries are listed too, so a temporary file left behind by the failed run would show
    // up in the later comparison.
    const QStringList names = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_FALSE(names.isEmpty());
    std::vector<QByteArray> before;
    for (const QString &name : names) {
        QFile file(QDir(out).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.push_back(file.readAll());
        // Holds each picture under 16384 bytes, so that the failure comes when the file closes and
        // not during an earlier write.
        ASSERT_LT(before.back().size(), 16 * 1024);
    }

    // Declared outside the block so that the result outlives the limit, which is meant for the
    // started program and not for the checks that follow.
    CommandRun full;
    {
        FileSizeLimit limit(64);  // the program started now inherits it
        full = Veloran({"--render-lesson", lesson, "--output-folder", out, "--size", "96x72"});
    }
    EXPECT_EQ(full.status, 1);
    // EFBIG is the system's error for a write past the file size limit. The message must name the
    // first picture, so the run reports the first one it could not write.
    EXPECT_TRUE(full.err.contains(QStringLiteral("cannot write %1: %2").arg(QDir(out).filePath(names[0]), qt_error_string(EFBIG))))
        << full.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), names);
    for (std::size_t i = 0; i < before.size(); ++i) {
        QFile file(QDir(out).filePath(names[int(i)]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before[i]) << names[int(i)].toStdString();
    }
}

// Where a step's text names the colours that glow, its picture shows just those: the colour
// tube's white triad has its blue dot lit, the yellow one beside it does not, and the close-up
// of the landing beams lights a dot of each colour.
TEST(LessonPictures, TheColourTubesTriadGlowsInTheColoursItsStepNames)
{
    QString colourTube;
    // Matched by the end of the path, so it does not matter where the built-in lessons are kept.
    for (const QString &file : BuiltInLessonFiles())
        if (file.endsWith(QLatin1String("02-colour-tube.veloran")))
            colourTube = file;
    ASSERT_FALSE(colourTube.isEmpty());
    QTemporaryDir folder;
    const QString pictures = folder.filePath(QStringLiteral("pictures"));
    const CommandRun run = Veloran({QStringLiteral("--render-lesson"), colourTube, QStringLiteral("--output-folder"),
                                    pictures, QStringLiteral("--size"), Size});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    // The glowing dots are drawn at full strength; the phosphor raster behind them stays dim.
    const auto glowing = [](const QImage &picture, int channel) {
        // Channel 0 is red, 1 green and 2 blue; the remainder by 3 picks the other two, so blue is
        // held against red and green. A pixel of (255, 30, 30) counts as red, while white counts
        // for none because its other channels are not below 80.
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                const int c[] = {qRed(p), qGreen(p), qBlue(p)};
                count += c[channel] > 200 && c[(channel + 1) % 3] < 80 && c[(channel + 2) % 3] < 80;
            }
        return count;
    };
    struct Case {
        int step;
        bool red, green, blue;
    };
    // Steps are counted from 1 like the file names, so 5 reads step-05.png.
    for (const Case &c : {Case{5, true, true, true}, Case{10, true, true, false}, Case{11, true, true, true},
                          Case{12, true, true, false}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        const QImage picture = QImage(QDir(pictures).filePath(QStringLiteral("step-%1.png").arg(c.step, 2, 10, QLatin1Char('0'))))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull());
        // The bound works both ways: a colour the step names needs more than 20 such pixels, and
        // one it leaves out may have at most 20.
        EXPECT_EQ(glowing(picture, 0) > 20, c.red);
        EXPECT_EQ(glowing(picture, 1) > 20, c.green);
        EXPECT_EQ(glowing(picture, 2) > 20, c.blue);
    }
}
