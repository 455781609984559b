/*
 * Runs the built program with --render as a child process and judges it as a script would, by the
 * exit status, the two output streams and the picture file. Refused command lines go through
 * ExpectFailure; accepted ones go through Veloran, and their pictures are loaded back with QImage
 * to check size or pixels. Each test writes into a temporary folder that is deleted with its
 * pictures when the test ends, so they must be read before then.
 */
#include "DisplayKind.h"
#include "ModelStates.h"
#include "ProgramRun.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Status 2 stands for a command line that is refused, 1 for an output path that cannot be written.
// A failed expectation does not end the loop, so one run reports each wrong row.
TEST(RenderCommand, ErrorsNameTheCulpritAndExitWithTheirStatus)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("x.png"));
    struct Case {
        QStringList arguments;
        int status;
        const char *mentions;
    };
    // Every row but the second names an output, so the argument under test is the one at fault. A
    // track's range depends on the tube: with TVBtn=1 the vertical track ends at 89, so 90 is the
    // first value refused.
    const Case cases[] = {
        {{"--render", "tv", "--output", out}, 2, "tube, lcd or plasma"},
        {{"--render", "tube"}, 2, "--output"},
        {{"--render", "tube", "--output", out, "--colour", "red"}, 2, "colour"},
        {{"--render", "tube", "--output", out, "stray"}, 2, "stray"},
        {{"--render", "tube", "--output", out, "--set", "horizontalTrack=101"}, 2, "horizontalTrack takes a whole number from -100 to 100"},
        {{"--render", "tube", "--output", out, "--set", "TVBtn=1", "--set", "verticalTrack=90"}, 2, "verticalTrack takes a whole number from -89 to 89"},
        {{"--render", "tube", "--output", out, "--set", "BraunBtn=1", "--set", "TVBtn=1"}, 2, "BraunBtn and TVBtn"},
        {{"--render", "tube", "--output", out, "--set", "EinschaltenBtn=yes"}, 2, "EinschaltenBtn takes a whole number from 0 to 1"},
        {{"--render", "tube", "--output", out, "--set", "EinschaltenBtn"}, 2, "NAME=VALUE"},
        {{"--render", "tube", "--output", out, "--set", "Turbo=1"}, 2, "\"Turbo\""},
        {{"--render", "lcd", "--output", out, "--set", "horizontalTrack=1"}, 2, "the lcd has no control \"horizontalTrack\""},
        {{"--render", "plasma", "--output", out, "--set", "PlasmaPixelsX=0"}, 2, "PlasmaPixelsX takes a whole number from 1 to 9999"},
        {{"--render", "plasma", "--output", out, "--size", "0x600"}, 2, "--size"},
        {{"--render", "plasma", "--output", out, "--size", "20000x600"}, 2, "1 to 16384"},
        {{"--render", "plasma", "--output", out, "--size", "wide"}, 2, "WIDTHxHEIGHT"},
        {{"--render", "plasma", "--output", out, "--view", "sideways"}, 2, "front"},
        {{"--render", "plasma", "--output", out, "--pose", "1,2,3"}, 2, "seven numbers"},
        {{"--render", "plasma", "--output", out, "--view", "front", "--pose", "0,0,0,0,0,-9,1"}, 2, "--view and --pose"},
        {{"--render", "lcd", "--output", out, "--frames", "5"}, 2, "--frames"},
        {{"--render", "tube", "--output", out, "--frames", "-1"}, 2, "--frames takes a whole number"},
        {{"--render", "tube", "--output", folder.path()}, 1, "is a folder"},
        {{"--render", "tube", "--output", folder.filePath(QStringLiteral("missing/x.png"))}, 1, "cannot write"},
    };
    for (const Case &c : cases)
        ExpectFailure(c.arguments, c.status, c.mentions);
    // Checked once after all rows, since they share this path; the last two rows, about the output
    // path itself, name other ones.
    EXPECT_FALSE(QFileInfo::exists(out)) << "no case may leave a picture";
}

// Draws each state twice, with the inherited environment and with the display variables removed,
// and compares the two pictures. Neither run may print anything, even on stderr.
TEST(RenderCommand, SucceedsSilentlyAndDrawsTheSamePictureWithNoDisplayAtAll)
{
    QTemporaryDir folder;
    for (const ModelState &state : ModelStates()) {
        const QString withDisplay = folder.filePath(QLatin1String(state.model) + QStringLiteral("-x.png"));
        const QString without = folder.filePath(QLatin1String(state.model) + QStringLiteral("-none.png"));
        const QStringList arguments = QStringList{QStringLiteral("--render"), QLatin1String(state.model),
                                                  QStringLiteral("--size"), QStringLiteral("640x400")} +
                                      state.renderArguments + PoseArguments(state.pose);
        const CommandRun shown = Veloran(arguments + QStringList{QStringLiteral("--output"), withDisplay});
        EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
        EXPECT_TRUE(shown.out.isEmpty() && shown.err.isEmpty()) << shown.err.toStdString();

        // QT_QPA_PLATFORM goes as well, because Qt would take its platform plugin from there
        // whatever the other two say.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        bare.remove(QStringLiteral("DISPLAY"));
        bare.remove(QStringLiteral("WAYLAND_DISPLAY"));
        bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const CommandRun headless = Veloran(arguments + QStringList{QStringLiteral("--output"), without}, bare);
        EXPECT_EQ(headless.status, 0) << headless.err.toStdString();
        EXPECT_TRUE(headless.out.isEmpty() && headless.err.isEmpty()) << headless.err.toStdString();

        const QImage picture(without);
        // A missing or unreadable file loads as a null image of size 0x0, so this stops the test
        // before the loops below.
        ASSERT_EQ(picture.size(), QSize(640, 400)) << state.model;
        // Mesa's two ways in (a window system's framebuffer object, a surfaceless pbuffer) round a
        // few blended pixels and a few pixels where coplanar faces meet differently.
        const QImage reference = QImage(withDisplay).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), picture.size());
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // A pixel counts once however many channels are off: 100 against 101 passes, 100
                // against 102 adds one.
                differing += std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                             std::abs(qBlue(a) - qBlue(b)) > 1;
            }
        // 640 * 400 / 1000 = 256, so up to 255 pixels may differ.
        EXPECT_LT(differing, picture.width() * picture.height() / 1000) << state.model;
        // Two black frames would agree perfectly, so brightness is checked apart: more than 2000
        // of the 256000 pixels, just under 1 %, must have a grey value above 40.
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                lit += qGray(picture.pixel(x, y)) > 40;
        EXPECT_GT(lit, 2000) << state.model << ": the model is drawn, not just a black frame";
    }
}

// The largest grid zoomed out until all of it is in view: drawn cell by cell that is hours, so
// the command must bound it as the window does.
TEST(RenderCommand, DrawsTheLargestGridZoomedOut)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("huge.png"));
    // 9999 by 9999 is nearly 100 million cells. Veloran waits 60 seconds; a run that takes longer
    // keeps status -1 and fails the check below.
    const CommandRun run = Veloran({QStringLiteral("--render"), QStringLiteral("plasma"), QStringLiteral("--set"),
                                    QStringLiteral("PlasmaPixelsX=9999"), QStringLiteral("--set"),
                                    QStringLiteral("PlasmaPixelsY=9999"), QStringLiteral("--pose"),
                                    QStringLiteral("30,0,0,0,0,-17.5,0.001"), QStringLiteral("--output"), out});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const DisplayKindTraits &window = TraitsOf(DisplayKind::Plasma);
    // Without --size the picture has the window's client size. One that was not written would load
    // as 0x0 and fail here.
    EXPECT_EQ(QImage(out).size(), QSize(window.clientWidth, window.clientHeight));
}

// The tracks were laid out for 2000 V: set explicitly, it draws the very picture of the default;
// another voltage moves the beam.
TEST(RenderCommand, TheDefaultAnodeVoltageDrawsTheDefaultPicture)
{
    QTemporaryDir folder;
    // Each picture gets its own file name, so a failed run cannot pass off an earlier picture as
    // its own.
    const auto render = [&folder](const QString &name, const QStringList &extra) {
        const QString out = folder.filePath(name + QStringLiteral(".png"));
        const QStringList arguments = QStringList{QStringLiteral("--render"), QStringLiteral("tube"), QStringLiteral("--size"),
                                                  QStringLiteral("480x360"), QStringLiteral("--output"), out,
                                                  QStringLiteral("--set"), QStringLiteral("EinschaltenBtn=1"),
                                                  QStringLiteral("--set"), QStringLiteral("horizontalTrack=70"),
                                                  QStringLiteral("--set"), QStringLiteral("verticalTrack=-40"),
                                                  QStringLiteral("--view"), QStringLiteral("diagonal")} + extra;
        const CommandRun run = Veloran(arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // One pixel format for all, so == compares colours and not how each file was stored.
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    };
    const QImage byDefault = render(QStringLiteral("default"), {});
    // Two null images compare equal, so without this a program that draws nothing would pass the
    // equality checks below.
    ASSERT_FALSE(byDefault.isNull());
    EXPECT_EQ(render(QStringLiteral("2000"), {QStringLiteral("--set"), QStringLiteral("AnodeVoltage=2000")}), byDefault);
    EXPECT_NE(render(QStringLiteral("3000"), {QStringLiteral("--set"), QStringLiteral("AnodeVoltage=3000")}), byDefault);
    EXPECT_EQ(render(QStringLiteral("off"), {QStringLiteral("--set"), QStringLiteral("GraticuleCheck=0")}), byDefault);
    EXPECT_NE(render(QStringLiteral("on"), {QStringLiteral("--set"), QStringLiteral("GraticuleCheck=1")}), byDefault);
}
