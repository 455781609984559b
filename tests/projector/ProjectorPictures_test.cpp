#include "RenderCommand.h"
#include "RenderRequest.h"
#include "SceneColours.h"
#include "TubeColours.h"
#include "LcdColours.h"
#include "PlasmaColours.h"
#include "PictureStates.h"

#include <QCommandLineParser>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Used both for the --size argument and for turning model coordinates into pixels, so the two
// cannot drift apart.
constexpr int Width = 640;
constexpr int Height = 480;
constexpr SceneColour White{1, 1, 1, 1};

// The picture the render command writes for the arguments in the scheme.
QImage Render(const QStringList &arguments, const char *scheme)
{
    // The folder is deleted when this function returns, so the picture has to be loaded into
    // memory before that.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("picture.png"));
    QCommandLineParser parser;
    AddRenderOptions(parser);
    // The parser takes the first entry as the program's name and does not treat it as an argument.
    const QStringList command = QStringList{"veloran", "--render"} + arguments +
                                QStringList{"--size", QStringLiteral("%1x%2").arg(Width).arg(Height), "--output", output,
                                            "--colours", QString::fromLatin1(scheme)};
    EXPECT_TRUE(parser.parse(command)) << parser.errorText().toStdString();
    const RenderParse parse = ParseRenderRequest(parser);
    EXPECT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    EXPECT_EQ(RunRenderCommand(parse.request), 0);
    // The RGB32 format has no transparency, so its pixels compare equal to qRgb values, whose
    // alpha is 255. If no file was written, the result is a null image, which the size checks in
    // the test below catch.
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

// The largest difference in a single channel, not the sum. White against (255, 230, 250) gives 25,
// which just stands out; three channels that are each off by 20 give 20 and do not.
int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Something a viewer sees against the background, not a faint trace of it.
constexpr int StandsOut = 24;

class ProjectorPictures : public ::testing::TestWithParam<ModelState> {};

TEST_P(ProjectorPictures, WhiteBackgroundAndEverythingVisibleStaysVisible)
{
    const QImage normal = Render(GetParam().arguments, "normal");
    const QImage projector = Render(GetParam().arguments, "projector");
    // Both sizes must be right before the loops below read pixels by these limits.
    ASSERT_EQ(normal.size(), QSize(Width, Height));
    ASSERT_EQ(projector.size(), QSize(Width, Height));

    // The colour most pixels have is the background's.
    std::map<QRgb, int> counts;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ++counts[projector.pixel(x, y)];
    // Compares the counts, not the colours, so the result points at the most frequent colour.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
    EXPECT_EQ(commonest->first, qRgb(255, 255, 255));
    for (const QPoint corner : {QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1), QPoint(Width - 1, Height - 1)})
        EXPECT_EQ(projector.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();

    // Counts the pixels that stand out on black, and among them those that come too close to
    // white. A normal pixel of (0, 30, 0) counts as shown; if its projector pixel is (240, 250,
    // 255), only 15 away from white, it is lost.
    int shown = 0;
    int lost = 0;
    QPoint firstLost;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Difference(normal.pixel(x, y), qRgb(0, 0, 0)) < StandsOut)
                continue;
            ++shown;
            // The increment runs only when the pixel really is too close to white, so the order of
            // the two conditions matters. It yields the old count, so only the first lost pixel is
            // noted for the message.
            if (Difference(projector.pixel(x, y), qRgb(255, 255, 255)) < StandsOut && lost++ == 0)
                firstLost = {x, y};
        }
    }
    // An empty picture would have nothing to lose and pass the next check, so a minimum of content
    // is required.
    EXPECT_GT(shown, 1000) << "the normal picture shows hardly anything";
    EXPECT_EQ(lost, 0) << "of " << shown << " pixels that stand out on black, " << lost
                       << " vanish on white, the first at " << firstLost.x() << "," << firstLost.y();
}

// Names each case after its state, so that a failure tells which picture is wrong and one state
// can be run alone.
INSTANTIATE_TEST_SUITE_P(States, ProjectorPictures, ::testing::ValuesIn(States),
                         [](const auto &info) { return std::string(info.param.name); });

// Outlines, captions and the beam are what a lit room washes out first: each reaches the 3:1
// that accessibility guidelines ask of graphics against the white background.
TEST(ProjectorColours, LinesAndCaptionsReachThreeToOneOnWhite)
{
    struct Row {
        const char *name;
        SchemeColour colour;
    };
    const Row rows[] = {
        {"tube glass outline", TubeColours.glassOutline},   {"tube screen outline", TubeColours.screenOutline},
        {"tube part outline", TubeColours.partOutline},     {"tube white beam", TubeColours.whiteBeam},
        {"tube caption", TubeColours.captionInk},           {"lcd outline", LcdColours.outline},
        {"lcd light caption", LcdColours.lightCaption},     {"lcd filter caption", LcdColours.filterCaption},
        {"lcd electrode caption", LcdColours.electrodeCaption}, {"lcd crystal caption", LcdColours.crystalCaption},
        {"plasma outline", PlasmaColours.outline},          {"plasma caption", PlasmaColours.captionInk},
    };
    // Only the projector half of each colour is checked. By the guidelines' formula, 1.05 / (L +
    // 0.05) on white, a ratio of 3 means a relative luminance L of at most 0.3.
    for (const Row &row : rows)
        EXPECT_GE(ContrastRatio(row.colour.projector, White), 3.0) << row.name;
}

// The ink a caption prints in, read from the picture: the darkest pixel where its text lies.
TEST(ProjectorColours, CaptionsPrintInTheirInk)
{
    // The tube from the side (orthographic, scale 0.9): "Fluorescent Screen" lies below the
    // screen from x 4.2 + 0.2 to 4.2 + 19 x 0.2 and y -4.5 to -4.1, where nothing else is drawn.
    const QStringList captions{"tube", "--set", "showCaptionsRoehre=1", "--set", "LeuchtschirmCaption=1"};
    // Half the picture's height shows 8 units and half its width 8 * 4/3, before the scale of 0.9.
    // Rows count downwards, so y is negated. For (4.4, -4.1), x gives (3.96 / 10.667 + 1) / 2 *
    // 640, cut to 438, and y gives (1 + 0.46125) / 2 * 480, cut to 350.
    const auto toPixel = [](float x, float y) {
        const float aspect = static_cast<float>(Width) / Height;
        return QPoint(static_cast<int>((x * 0.9f / (8 * aspect) + 1) / 2 * Width),
                      static_cast<int>((1 - y * 0.9f / 8) / 2 * Height));
    };
    // The higher y comes first because it is the upper edge in the picture. The rectangle includes
    // both corners, hence the <= in the loops.
    const QRect text(toPixel(4.4f, -4.1f), toPixel(8.0f, -4.5f));
    // Smoothed edges mix the ink with the white background, so the darkest pixel comes closest to
    // the ink itself.
    const auto darkest = [&](const QImage &picture) {
        SceneColour ink = White;
        // Luminance does not go above 1, so the first pixel replaces this start value.
        double lowest = 2;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) {
                const QRgb p = picture.pixel(x, y);
                const SceneColour colour{qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f, 1};
                if (RelativeLuminance(colour) < lowest) {
                    lowest = RelativeLuminance(colour);
                    ink = colour;
                }
            }
        return ink;
    };
    const QImage projector = Render(captions, "projector");
    EXPECT_GE(ContrastRatio(darkest(projector), White), 3.0);
    // The same place on black holds the caption's light: the place is right.
    const QImage normal = Render(captions, "normal");
    // Each comparison adds 1 if the pixel stands out on black and 0 if not.
    int lit = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            lit += Difference(normal.pixel(x, y), qRgb(0, 0, 0)) >= StandsOut;
    EXPECT_GT(lit, 50);
}

} // namespace
