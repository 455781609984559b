#include "FrameSetup.h"
#include "LcdScene.h"
#include "OffscreenGl.h"
#include "TextureFiles.h"

#include <GL/glu.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int red, green, blue;
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb LitSource{204, 204, 204};
// The liquid's two faces blended over black, and its front face over a crystal molecule.
constexpr Rgb LiquidOnly{19, 57, 77};
constexpr Rgb MoleculeUnderLiquid{77, 102, 179};

::testing::AssertionResult Looks(QRgb actual, Rgb expected)
{
    // Leaves room for rounding in the blending: a channel expected to be 204 passes from 201 to
    // 207.
    const int tolerance = 3;
    if (std::abs(qRed(actual) - expected.red) <= tolerance && std::abs(qGreen(actual) - expected.green) <= tolerance
        && std::abs(qBlue(actual) - expected.blue) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << qRed(actual) << ", " << qGreen(actual) << ", " << qBlue(actual)
                                         << "), expected (" << expected.red << ", " << expected.green << ", "
                                         << expected.blue << ")";
}

class LcdSceneRender : public ::testing::Test {
protected:
    LcdSceneRender()
    {
        // The members below are already built when this body runs, so the GL calls have a context.
        SetBaseGlState();
        scene.BuildPolarizerLists(false);
    }

    void Render()
    {
        // At's constants fit this pose and this frame size; change either and they must be worked
        // out again.
        PrepareFrame(DisplayKind::Lcd, InitialPose(DisplayKind::Lcd), 800, 600, true);
        scene.DrawScene();
    }

    // The colour at a point of the plane facing the viewer, in scene units.
    QRgb At(float x, float y)
    {
        // One scene unit is 33.75 pixels and the scene's origin falls on (362.5, 300), left of the
        // frame's middle. At(-7, 1.25f) reads pixel (126, 342): 362.5 - 236.25 = 126.25 and 300 +
        // 42.19 = 342.19, both cut to whole numbers.
        return gl.pixel(static_cast<int>(362.5f + 33.75f * x), static_cast<int>(300.0f + 33.75f * y));
    }

    void LightOn(int lightProgress, int greenValue)
    {
        options.turnedOn = true;
        options.lightProgress = lightProgress;
        SetValue(options, SubpixelKind::Green, greenValue);
    }

    // The order matters: the context is made before the scene and destroyed after it. The lambda
    // returns a copy of the options as they stand when the scene asks.
    OffscreenGl gl;
    LcdOptions options;
    LcdScene scene{[this] { return options; }};
};

// Points in the middle of each light stage, clear of outlines.
constexpr float UnpolarizedX = -5.5f, PolarizedX = -2.5f, TurnedX = 2.5f, ColoredX = 5.5f, LeavingX = 8.5f;
// Misses the flat sheets of stage 2 but hits the turned light of stage 3 at values 50 and 100.
constexpr float BetweenSheetsY = 0.35f;

} // namespace

TEST_F(LcdSceneRender, DefaultShowsAnUnlitGreenSubpixelUnderItsLiquid)
{
    Render();
    EXPECT_TRUE(Looks(At(-7, 1.25f), Black)) << "lit source";
    EXPECT_TRUE(Looks(At(UnpolarizedX, BetweenSheetsY), Black)) << "light";
    // All molecules lie along z: seen from the front each is a small square around y = 0.
    EXPECT_TRUE(Looks(At(0.75f, 0), MoleculeUnderLiquid));
    EXPECT_TRUE(Looks(At(0.75f, 0.25f), LiquidOnly));
}

TEST_F(LcdSceneRender, LightTurnsAndLeavesWithTheValue)
{
    struct Case {
        int value;
        Rgb turned, colored, leavingLow, leavingHigh, lastMolecule;
    };
    // Value 0 turns nothing, so the light behind the crystal misses the points looked at. At 50
    // the leaving light reaches past 0.2 but not to 0.5, at 100 it passes 0.5. The last column is
    // the molecule at y = 0.25, a point it covers once it is tilted far enough.
    const Case cases[] = {
        {0, Black, Black, Black, Black, LiquidOnly},
        {50, White, Green, Green, Black, MoleculeUnderLiquid},
        {100, White, Green, Green, Green, MoleculeUnderLiquid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        LightOn(5, c.value);
        Render();
        EXPECT_TRUE(Looks(At(-7, 1.25f), LitSource)) << "lit source";
        EXPECT_TRUE(Looks(At(UnpolarizedX, BetweenSheetsY), White)) << "unpolarized";
        // Stage 2 lies before the crystal, so the value has no say in it: the point falls between
        // its flat sheets in all three cases.
        EXPECT_TRUE(Looks(At(PolarizedX, BetweenSheetsY), Black)) << "polarized light is never turned";
        EXPECT_TRUE(Looks(At(TurnedX, BetweenSheetsY), c.turned)) << "leaving the crystal";
        EXPECT_TRUE(Looks(At(ColoredX, BetweenSheetsY), c.colored)) << "coloured";
        EXPECT_TRUE(Looks(At(LeavingX, 0.2f), c.leavingLow)) << "leaving, low";
        EXPECT_TRUE(Looks(At(LeavingX, 0.5f), c.leavingHigh)) << "leaving, high";
        EXPECT_TRUE(Looks(At(0.75f, 0.25f), c.lastMolecule)) << "sixth molecule";
    }
}

TEST_F(LcdSceneRender, ProgressRevealsOneStageAtATime)
{
    const float stageX[] = {UnpolarizedX, PolarizedX, TurnedX, ColoredX, LeavingX};
    // Upright stages at V = 100 fill the point between the flat sheets' places; stage 2 is flat,
    // so it is looked at on its top sheet.
    const float stageY[] = {BetweenSheetsY, 0.7f, BetweenSheetsY, BetweenSheetsY, BetweenSheetsY};
    // Progress counts the stages shown while stage indexes start at 0, so progress 2 lights
    // indexes 0 and 1.
    for (int progress = 0; progress <= 5; ++progress) {
        SCOPED_TRACE(progress);
        LightOn(progress, 100);
        Render();
        for (int stage = 0; stage < 5; ++stage) {
            const QRgb pixel = At(stageX[stage], stageY[stage]);
            // Any colour counts as lit: black sums to 0, green to 255 and white to 765, so 100
            // splits them with room for rounding.
            const bool lit = qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 100;
            EXPECT_EQ(lit, stage < progress) << "stage " << stage + 1;
        }
    }
}

TEST_F(LcdSceneRender, LightOffDrawsNoStageAndNoLitSource)
{
    options.lightProgress = 5;
    SetValue(options, SubpixelKind::Green, 100);
    Render();
    EXPECT_TRUE(Looks(At(-7, 1.25f), Black));
    for (const float x : {UnpolarizedX, TurnedX, ColoredX, LeavingX})
        EXPECT_TRUE(Looks(At(x, BetweenSheetsY), Black)) << "x = " << x;
}

TEST_F(LcdSceneRender, FullSizeRaisesLayersLitSourceAndFirstStage)
{
    LightOn(5, 100);
    Render();
    EXPECT_TRUE(Looks(At(-7, 3.25f), Black));
    EXPECT_TRUE(Looks(At(UnpolarizedX, 2.5f), Black));
    scene.SetFullSize(true);
    Render();
    EXPECT_TRUE(Looks(At(-7, 3.25f), LitSource));
    EXPECT_TRUE(Looks(At(UnpolarizedX, 2.5f), White));
    // Half of 5.5 is 2.75, so the upper edge lies between the points at 2.5 and 2.9.
    EXPECT_TRUE(Looks(At(UnpolarizedX, 2.9f), Black)) << "the block is 5.5 high";
}

TEST_F(LcdSceneRender, AllOpaquePartsComeBeforeAnyLiquid)
{
    // The blue subpixel stands behind the green one. Its upright molecule must be seen through
    // the green liquid as well as its own.
    options.showPixelB = true;
    SetValue(options, SubpixelKind::Blue, 100);
    Render();
    EXPECT_TRUE(Looks(At(0.75f, 0.25f), Rgb{38, 83, 121}));
}

TEST_F(LcdSceneRender, CaptionsSitAboveAndBelowTheLayers)
{
    // Without a font each glyph is a solid square of the caption's colour.
    options.showPixelG = false;
    options.showCaptions = true;
    const Rgb electrode{179, 179, 255};
    Render();
    EXPECT_TRUE(Looks(At(-7.0f, -1.8f), White)) << "Light Source";
    EXPECT_TRUE(Looks(At(-2.2f, 2.2f), electrode)) << "Electrode";
    // Black here now, and black at 2.2 after the switch, shows that the caption moves and is not
    // drawn twice. The height grows from 2 to 6, so each edge moves out by 2, and the captions
    // with it.
    EXPECT_TRUE(Looks(At(-2.2f, 4.2f), Black));
    scene.SetFullSize(true);
    Render();
    EXPECT_TRUE(Looks(At(-7.0f, -3.8f), White)) << "Light Source";
    EXPECT_TRUE(Looks(At(-2.2f, 4.2f), electrode)) << "Electrode";
    EXPECT_TRUE(Looks(At(-2.2f, 2.2f), Black));
}

// The front filter's caption is the one at the picture's edge: it ends by the filter, so that a
// longer word reads to its end.
TEST_F(LcdSceneRender, TheFrontFiltersCaptionEndsByTheFilter)
{
    options.showPixelG = false;
    options.showCaptions = true;
    Render();
    const QRgb onFilter = At(7.0f, 1.45f);
    EXPECT_GT(qGreen(onFilter), qRed(onFilter) + 40) << "the caption's green glyphs";
    EXPECT_TRUE(Looks(At(8.4f, 1.45f), Black));
}

TEST_F(LcdSceneRender, CaptionsStayInTheMiddlePlaneWhicheverSubpixelIsShown)
{
    options.showPixelG = false;
    options.showCaptions = true;
    auto captionDepths = [&] {
        std::vector<GLfloat> buffer(200000);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        Render();
        const GLint used = glRenderMode(GL_RENDER);
        // glRenderMode returns the number of floats written, or a negative number if the buffer
        // was too small, which fails here. ASSERT would not compile in a lambda that returns a
        // vector.
        EXPECT_GT(used, 0);
        std::vector<GLfloat> depths;
        for (GLint i = 0; i < used;) {
            const GLenum token = static_cast<GLenum>(buffer[i]);
            int count = 1;
            // A polygon token is followed by its vertex count, a line token by two vertices; other
            // tokens are read as one vertex. GL_3D writes x, y and z for each, so a quad takes 2 +
            // 4 * 3 = 14 floats and the depth is the third of every three.
            if (token == GL_POLYGON_TOKEN)
                count = static_cast<int>(buffer[++i]);
            else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
                count = 2;
            ++i;
            for (int v = 0; v < count; ++v, i += 3)
                depths.push_back(buffer[i + 2]);
        }
        return depths;
    };
    const std::vector<GLfloat> alone = captionDepths();
    ASSERT_FALSE(alone.empty());
    GLdouble modelView[16], projection[16], winX, winY, winZ;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(0, 0, 0, modelView, projection, viewport, &winX, &winY, &winZ);
    for (const GLfloat depth : alone)
        ASSERT_NEAR(depth, winZ, 1e-6);

    for (bool *shown : {&options.showPixelR, &options.showPixelB}) {
        *shown = true;
        const std::vector<GLfloat> withSubpixel = captionDepths();
        ASSERT_GT(withSubpixel.size(), alone.size());
        // The captions are expected last in drawing order, so the tail of the depths is theirs.
        // The size check above keeps this iterator inside the vector.
        const std::vector<GLfloat> captionsPart(withSubpixel.end() - static_cast<long>(alone.size()),
                                                withSubpixel.end());
        EXPECT_EQ(captionsPart, alone);
        *shown = false;
    }
}

TEST_F(LcdSceneRender, FrameEndsWithDepthWritesOnAndBlendingOff)
{
    struct Case {
        bool green, captions;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "green " << c.green << ", captions " << c.captions);
        options.showPixelG = c.green;
        options.showCaptions = c.captions;
        // Starts from the opposite state, so a frame that just leaves the state alone fails. The
        // next frame depends on it: with depth writes off, glClear does not clear the depth
        // buffer.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        Render();
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_TRUE(depthWrites);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
}

namespace {

// A 2 x 2 uncompressed 24-bit TGA.
void WriteTinyTga(const std::string &path)
{
    // Bytes not given stay 0, so the high bytes of width and height are 0. Four pixels of 3 bytes
    // make the 12 bytes below, 30 in the whole file.
    unsigned char header[18] = {0, 0, 2};
    header[12] = 2;
    header[14] = 2;
    header[16] = 24;
    const unsigned char pixels[12] = {255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(header), sizeof header);
    file.write(reinterpret_cast<const char *>(pixels), sizeof pixels);
}

// Collects what texture loading reports, in the order it comes. The callbacks hold this object's
// address, so it must stay where it was built while env is in use.
struct RecordingEnvironment {
    explicit RecordingEnvironment(const std::string &folder)
    {
        env.dataFolder = folder;
        env.showMessage = [this](const std::string &caption, const std::string &text) {
            messages.push_back(caption + ": " + text);
        };
        env.showWarning = [this](const std::string &text) { messages.push_back("warning: " + text); };
    }
    TextureEnvironment env;
    std::vector<std::string> messages;
};

} // namespace

TEST(LcdSceneResources, LoadsSlitsThenFontAndBuildsNormalLists)
{
    OffscreenGl gl;
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const std::string folder = data.path().toStdString() + "/";
    WriteTinyTga(folder + "schlitze.tga");
    WriteTinyTga(folder + "font.tga");
    RecordingEnvironment textures(folder);
    LcdScene scene([] { return LcdOptions{}; });
    scene.LoadSceneResources(textures.env);
    EXPECT_TRUE(textures.messages.empty());
    EXPECT_TRUE(glIsTexture(scene.SlitTexture()));
    EXPECT_TRUE(glIsTexture(scene.FontTexture()));
    // Load order is read off the texture names, which counts on a new context giving out rising
    // names.
    EXPECT_LT(scene.SlitTexture(), scene.FontTexture()) << "slits load first";
    EXPECT_TRUE(glIsList(scene.ExitPolarizerList()));
    EXPECT_TRUE(glIsList(scene.EntryPolarizerList()));
}

TEST(LcdSceneResources, MissingImagesAreReportedInOrderAndTheListsStillBuilt)
{
    OffscreenGl gl;
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const std::string folder = data.path().toStdString() + "/";
    RecordingEnvironment textures(folder);
    LcdScene scene([] { return LcdOptions{}; });
    scene.LoadSceneResources(textures.env);
    EXPECT_EQ(textures.messages, (std::vector<std::string>{"TGA Texture: File not found  - " + folder + "schlitze.tga",
                                                            "TGA Texture: File not found  - " + folder + "font.tga"}));
    // 0 is GL's name for no texture: a missing image costs the texture but not the lists checked
    // below.
    EXPECT_EQ(scene.SlitTexture(), 0u);
    EXPECT_EQ(scene.FontTexture(), 0u);
    EXPECT_EQ(scene.SubpixelHeight, 2.0f);
    EXPECT_TRUE(glIsList(scene.ExitPolarizerList()));
    EXPECT_TRUE(glIsList(scene.EntryPolarizerList()));
}

namespace {

// The LCD seen from in front of the panel, along -x, three times as large and far enough away for
// all of it to lie between the near and the far plane: the light leaving shows its sheets face on.
class LcdFromTheViewer : public LcdSceneRender {
protected:
    QImage RenderFromTheViewer()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PrepareFrame(DisplayKind::Lcd, {0, -90, 0, 0, 0, -60, 3}, 800, 600, true);
        scene.DrawScene();
        return gl.grab();
    }
};

// Pixels of pure primary green: the light leaving, the only green the front filter leaves in view.
int GreenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
        }
    return count;
}

} // namespace

TEST_F(LcdFromTheViewer, MalusLightLeavingIsAsHighAsTheSquaredCosine)
{
    LightOn(5, 100);
    options.malus = true;
    options.analyserTurn = 90;  // parallel: all the light
    const int parallel = GreenPixels(RenderFromTheViewer());
    ASSERT_GT(parallel, 3000);
    // The sheets keep their thickness: their area goes with their height, I0·cos²(90° - turn).
    struct Case {
        int turn;
        double share;
    };
    for (const Case &c : {Case{0, 0}, Case{30, 0.25}, Case{45, 0.5}, Case{60, 0.75}}) {
        options.analyserTurn = c.turn;
        EXPECT_NEAR(double(GreenPixels(RenderFromTheViewer())) / parallel, c.share, 0.02) << c.turn << "°";
    }
    // Without Malus's law the crystal's twist and the track decide, as they always have.
    options.malus = false;
    options.analyserTurn = 30;
    EXPECT_NEAR(double(GreenPixels(RenderFromTheViewer())) / parallel, 1, 0.02);
}

TEST_F(LcdSceneRender, MalusSwitchesTheCrystalFullyOn)
{
    // V = 100 would twist the molecules and the light; Malus's law leaves both untwisted.
    LightOn(5, 100);
    options.malus = true;
    options.analyserTurn = 90;
    Render();
    EXPECT_TRUE(Looks(At(TurnedX, BetweenSheetsY), Black)) << "leaving the crystal unturned";
    EXPECT_TRUE(Looks(At(0.75f, 0.25f), LiquidOnly)) << "sixth molecule along z";
}

TEST_F(LcdSceneRender, TheMeterStandsBehindTheFrontPolarizerOfItsSubpixel)
{
    const Rgb probe{140, 140, 153};
    struct Case {
        MeterPlace place;
        bool shown;
    };
    // Only the green subpixel is shown; a meter behind another one is drawn with it.
    for (const Case &c : {Case{MeterPlace::Off, false}, Case{MeterPlace::Green, true}, Case{MeterPlace::Red, false}}) {
        SCOPED_TRACE(static_cast<int>(c.place));
        options.lightMeter = c.place;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Render();
        EXPECT_TRUE(Looks(At(LcdScene::MeterProbeX, -0.5f), c.shown ? probe : Black));
        // Its reading above it: without a font each glyph is a white square.
        EXPECT_TRUE(Looks(At(LcdScene::MeterProbeX - 0.6f, 1.4f), c.shown ? White : Black));
    }
}

TEST_F(LcdSceneRender, DefaultEquivalentValuesDrawTheSamePicture)
{
    const auto picture = [this] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Render();
        return gl.grab();
    };
    LightOn(5, 50);
    options.showCaptions = true;
    picture();  // the first frame's outlines are thinner: the line width lasts from frame to frame
    const QImage plain = picture();
    // A front polarizer turned while Malus's law is off, a voltage a little off the track's own:
    // neither changes what is drawn.
    options.analyserTurn = 45;
    options.lightMeter = MeterPlace::Off;
    options.cellVoltageG = MillivoltsForValue(50) + 3;
    ASSERT_EQ(ValueOf(options, SubpixelKind::Green), 50);
    EXPECT_EQ(picture(), plain);
    options.cellVoltageG = MillivoltsForValue(51);
    EXPECT_NE(picture(), plain);
}
