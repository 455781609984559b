#include "../app/ProgramRun.h"
#include "DecodedVideo.h"
#include "LessonVideo.h"
#include "WordsBand.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

CommandRun Record(const QStringList &arguments)
{
    return RunProgram(Program(), arguments, 240000);
}

QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return file.fileName();
}

// Two tube steps and an LCD step, each with its own words.
const char ThreeStepLesson[] = R"({"format": "veloran-lesson", "version": 1, "title": {"en": "Words"}, "steps": [
    {"title": {"en": "The tube", "de": "Die Röhre"}, "text": {"en": "Electrons *leave* the cathode.",
     "de": "Elektronen verlassen die Kathode."}, "model": "tube", "view": "front"},
    {"title": {"en": "Power"}, "text": {"en": "- a beam\n- a **bright** dot\n- a third line of a list"},
     "model": "tube", "set": {"EinschaltenBtn": 1}, "view": "diagonal", "seconds": 0.4},
    {"title": {"en": "A pixel"}, "text": {"en": "Light through crystals."}, "model": "lcd",
     "set": {"LCDTurnedOn": 1}, "pose": [10, -40, 0, 0, 0, 0, 1], "seconds": 0.2}]})";

int Luma(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The rows of the picture that hold ink: pixels far from the background's brightness.
struct InkRows {
    int first = -1;
    int last = -1;
    int pixels = 0;
};
InkRows InkIn(const QImage &picture, bool darkInk)
{
    InkRows ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int luma = Luma(picture.pixel(x, y));
            if (darkInk ? luma < 100 : luma > 155) {
                if (ink.first < 0)
                    ink.first = y;
                ink.last = y;
                ++ink.pixels;
            }
        }
    return ink;
}

} // namespace

// Each frame is the step's picture above its words: at rest and during the move to it, in the
// chosen colours; the picture is the model's at the size the band leaves.
TEST(LessonWords, EachFrameShowsItsStepsWordsBelowItsPicture)
{
    QTemporaryDir folder;
    const QString lesson = WriteFile(folder, QStringLiteral("three.veloran"), ThreeStepLesson);
    const QSize frame(320, 240);
    const int band = WordsBandHeight(frame);
    ASSERT_GT(band, 0);
    const QSize above(frame.width(), frame.height() - band);
    const CommandRun pictures =
        Record({"--render-lesson", lesson, "--size", QStringLiteral("%1x%2").arg(above.width()).arg(above.height()),
                "--colours", "projector", "--output-folder", folder.filePath(QStringLiteral("steps"))});
    ASSERT_EQ(pictures.status, 0) << pictures.err.toStdString();
    QImage step[3];
    for (int i = 0; i < 3; ++i)
        step[i] = QImage(folder.filePath(QStringLiteral("steps/step-0%1.png").arg(i + 1))).convertToFormat(QImage::Format_RGB32);

    // At 10 frames a second and 0.3 s a step: frames 0-2 the first step, 3-6 the move to the
    // second and 6-9 its rest, 10 the move to the LCD and 11-14 its rest.
    const QString video = folder.filePath(QStringLiteral("words.gif"));
    const CommandRun run = Record({"--render-lesson", lesson, "--size", "320x240", "--fps", "10", "--hold", "0.3",
                                   "--colours", "projector", "--output", video});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const DecodedVideo decoded = DecodeVideo(video, {2, 4, 9, 10, 14});
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.size, frame);
    EXPECT_EQ(decoded.frames, 15);
    const struct {
        int frame;
        int step;
        const char *what;
    } cases[] = {{2, 0, "first step held"}, {4, 1, "moving to the second"}, {9, 1, "second step held"},
                 {10, 2, "the LCD's move"}, {14, 2, "last frame"}};
    QImage bands[3];
    for (const auto &c : cases) {
        const QImage &shown = decoded.kept.at(c.frame);
        if (c.frame != 4 && c.frame != 10) {
            // At rest the model's part is the step's picture (GIF: 256 colours, dithered).
            const PictureDifference difference = ComparePictures(shown.copy(step[c.step].rect()), step[c.step]);
            EXPECT_LE(difference.meanChannel, 2.5) << c.what;
            EXPECT_LE(difference.farShare, 0.005) << c.what;
        }
        const QImage words = shown.copy(0, above.height(), frame.width(), band);
        const InkRows ink = InkIn(words, true);
        EXPECT_GT(ink.pixels, 150) << c.what << ": dark words";
        EXPECT_GT(Luma(words.pixel(0, 0)), 225) << c.what << ": on white";
        EXPECT_GT(ink.first, 0) << c.what << ": a margin above the title";
        EXPECT_LT(ink.last, band - 1) << c.what << ": a margin below the text";
        if (bands[c.step].isNull())
            bands[c.step] = words;
        else
            EXPECT_LT(ComparePictures(words, bands[c.step]).meanChannel, 0.5) << c.what << ": the step's own words";
    }
    EXPECT_GT(ComparePictures(bands[0], bands[1]).meanChannel, 2) << "each step has its own words";
    EXPECT_GT(ComparePictures(bands[1], bands[2]).meanChannel, 2) << "each step has its own words";

    // Normal colours: light words on black, and in German where the lesson has it.
    const QString normal = folder.filePath(QStringLiteral("normal.gif"));
    QImage german;
    for (const char *language : {"en", "de"}) {
        const CommandRun coloured =
            Record({"--render-lesson", lesson, "--size", "320x240", "--fps", "10", "--hold", "0.3", "--colours",
                    "normal", "--lang", language, "--output", normal});
        ASSERT_EQ(coloured.status, 0) << coloured.err.toStdString();
        const QImage words = DecodeVideo(normal).first.copy(0, above.height(), frame.width(), band);
        EXPECT_GT(InkIn(words, false).pixels, 150) << "light words on black";
        EXPECT_LT(Luma(words.pixel(0, 0)), 30) << "on black";
        if (german.isNull())
            german = words;
        else
            EXPECT_GT(ComparePictures(words, german).meanChannel, 2) << "the German words differ";
    }
}

// Read from the back of a classroom: the title's capitals are at least 3.5 % of the frame's height.
TEST(LessonWords, TheTitlesCapitalsAreReadableAt640x480)
{
    QTemporaryDir folder;
    const QString lesson = WriteFile(folder, QStringLiteral("title.veloran"), R"({"format": "veloran-lesson",
        "version": 1, "title": "T", "steps": [{"title": "HELMET", "model": "tube", "view": "front"}]})");
    const QString video = folder.filePath(QStringLiteral("title.mp4"));
    const CommandRun run = Record({"--render-lesson", lesson, "--size", "640x480", "--fps", "10", "--hold", "0.2",
                                   "--colours", "projector", "--output", video});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const DecodedVideo decoded = DecodeVideo(video);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    const int band = WordsBandHeight(QSize(640, 480));
    const InkRows ink = InkIn(decoded.first.copy(0, 480 - band, 640, band), true);
    ASSERT_GT(ink.pixels, 0);
    EXPECT_GE(ink.last - ink.first + 1, 0.035 * 480);
}

// However long the text, it stays inside the band: drawn smaller, then page after page, each
// filled down to its last line, none cut.
TEST(LessonWords, TextTooLongForTheBandGoesOnOverPagesInsideIt)
{
    const QSize frame(640, 480);
    const int band = WordsBandHeight(frame);
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("The beam *sweeps* row %1 of the screen. ").arg(i);
    const QString list = QStringLiteral("- a line of a list\n").repeated(30);
    const QString unbroken = QString(2000, QLatin1Char('x'));
    for (const QString &text : {many, list, unbroken}) {
        const StepWords words{QStringLiteral("Title"), text, {QStringLiteral("A question?"), QStringLiteral("1) Yes")}};
        const int pages = WordsBandPages(words, frame);
        EXPECT_GT(pages, 1);
        for (ColourScheme colours : {ColourScheme::Projector, ColourScheme::Normal}) {
            QImage before;
            for (int page = 0; page < pages; ++page) {
                SCOPED_TRACE(page);
                const QImage drawn = DrawWordsBand(words, frame, colours, page);
                ASSERT_EQ(drawn.size(), QSize(frame.width(), band));
                const InkRows ink = InkIn(drawn, colours == ColourScheme::Projector);
                EXPECT_GT(ink.first, 0);
                EXPECT_LT(ink.last, band - 3) << "the bottom margin stays clear";
                if (page + 1 < pages)
                    EXPECT_GT(ink.last, band * 3 / 4) << "the band is filled down to its last line";
                if (!before.isNull() && text == many)  // numbered rows: no two pages alike
                    EXPECT_GT(ComparePictures(drawn, before).meanChannel, 1) << "each page its own lines";
                before = drawn;
            }
        }
    }
    // A text that fits takes one page.
    EXPECT_EQ(WordsBandPages({QStringLiteral("Title"), QStringLiteral("Short."), {}}, frame), 1);
}

namespace {

// The bands a recording draws, in order, and how many of them live at once.
struct BandWatch {
    std::vector<std::string> drawn;  // their titles
    int alive = 0;
    int mostAlive = 0;
};

// DrawWordsBand's band, in memory the watch sees freed.
BandDrawing Watched(BandWatch &watch)
{
    return [&watch](const StepWords &words, QSize frame, ColourScheme colours, int page) {
        const QImage band = DrawWordsBand(words, frame, colours, page);
        struct Held {
            BandWatch &watch;
            std::unique_ptr<uchar[]> bytes;
        };
        auto *held = new Held{watch, std::make_unique<uchar[]>(std::size_t(band.sizeInBytes()))};
        std::memcpy(held->bytes.get(), band.constBits(), std::size_t(band.sizeInBytes()));
        watch.drawn.push_back(words.title.toStdString());
        watch.mostAlive = std::max(watch.mostAlive, ++watch.alive);
        return QImage(
            held->bytes.get(), band.width(), band.height(), band.bytesPerLine(), band.format(),
            [](void *info) {
                auto *freed = static_cast<Held *>(info);
                --freed->watch.alive;
                delete freed;
            },
            held);
    };
}

} // namespace

// However many steps a lesson has, one band of words lives at a time: each is drawn when the
// frames reach its step (a GIF's second pass starts again from the first).
TEST(LessonWords, OneStepsBandLivesAtATime)
{
    constexpr int Steps = 30;
    LessonVideoRequest request;
    std::vector<std::string> titles;
    for (int i = 0; i < Steps; ++i) {
        StepState step;
        step.model = DisplayKind::Tube;
        step.pose = InitialPose(step.model);
        ASSERT_TRUE(FinishControls(step.controls).isEmpty());
        request.steps.push_back(step);
        request.moveSeconds.push_back(0);
        const QString title = QStringLiteral("Step %1").arg(i + 1);
        titles.push_back(title.toStdString());
        request.titles.push_back(LocalText{{{QStringLiteral("en"), title}}});
        request.texts.push_back(LocalText{{{QStringLiteral("en"), QStringLiteral("Some *words*.")}}});
    }
    request.holdSeconds = 0.3;  // three frames a step
    request.fps = 10;
    request.size = QSize(96, 64);
    const std::string data = QCoreApplication::applicationDirPath().toStdString() + "/data/";
    QTemporaryDir folder;
    for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::Gif}) {
        SCOPED_TRACE(VideoSuffix(format));
        request.format = format;
        request.output = folder.filePath(QStringLiteral("many.") + QLatin1String(VideoSuffix(format)));
        BandWatch watch;
        const VideoOutcome outcome = RecordShots(LessonShots(request, Watched(watch)), data, {});
        ASSERT_EQ(outcome.status, VideoOutcome::Status::Written) << outcome.reason.toStdString();
        EXPECT_EQ(watch.mostAlive, 1);
        EXPECT_EQ(watch.alive, 0);
        std::vector<std::string> expected = titles;
        if (format == VideoFormat::Gif)
            expected.insert(expected.end(), titles.begin(), titles.end());
        EXPECT_EQ(watch.drawn, expected) << "each pass draws each step's band once, in order";
        EXPECT_EQ(DecodeVideo(request.output).frames, 3 * Steps);
    }
}

// A question step is held with its question and the answers to choose from, then as long again
// with the right answer: a frame after the hold shows the answer's band, one before it the
// question's, and the frames before differ from those after where the words are.
TEST(LessonWords, AQuestionIsHeldThenItsRightAnswerIsShown)
{
    QTemporaryDir folder;
    const QString lesson = WriteFile(folder, QStringLiteral("question.veloran"), R"({"format": "veloran-lesson",
        "version": 2, "title": "Q", "steps": [{"title": "Speed", "text": "Four times the voltage.", "model": "tube",
        "view": "front", "question": {"text": "How fast now?", "answers": [
          {"text": "Four times", "right": false}, {"text": "Twice", "right": true, "feedback": "The speed goes with the root."}]}}]})");
    const QString video = folder.filePath(QStringLiteral("question.gif"));
    const CommandRun run = Record({"--render-lesson", lesson, "--size", "320x240", "--fps", "10", "--hold", "0.3",
                                   "--colours", "projector", "--output", video});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const DecodedVideo decoded = DecodeVideo(video, {2, 3, 5});
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.frames, 6) << "the hold, then as long again for the answer";
    const QSize frame(320, 240);
    const int band = WordsBandHeight(frame);
    const auto words = [&](int at) { return decoded.kept.at(at).copy(0, frame.height() - band, frame.width(), band); };
    const QImage asked = DrawWordsBand({"Speed", "Four times the voltage.", {"How fast now?", "1) Four times", "2) Twice"}},
                                       frame, ColourScheme::Projector);
    const QImage answered = DrawWordsBand({"Speed", {}, {"How fast now?", "Right: 2) Twice", "The speed goes with the root."}},
                                          frame, ColourScheme::Projector);
    EXPECT_LT(ComparePictures(words(2), asked).meanChannel, 2) << "the last frame of the hold asks";
    EXPECT_LT(ComparePictures(words(3), answered).meanChannel, 2) << "the first after it answers";
    EXPECT_LT(ComparePictures(words(5), answered).meanChannel, 2);
    EXPECT_GT(ComparePictures(words(2), words(3)).meanChannel, 2) << "the words change";
    const QImage model = decoded.kept.at(2).copy(0, 0, frame.width(), frame.height() - band);
    EXPECT_LT(ComparePictures(model, decoded.kept.at(3).copy(0, 0, frame.width(), frame.height() - band)).meanChannel, 1)
        << "the model stays";
}
