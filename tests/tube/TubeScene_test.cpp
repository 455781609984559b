/*
 * Draws the tube scene off screen with OpenGL and checks it in two ways: by the colour of single
 * pixels, and by the geometry OpenGL hands back in feedback mode. The fixture loads one-colour
 * textures, so the tests can predict what a pixel shows. A test sets m_options and then calls
 * Render or Feedback; the scene asks for the options through a callback, so a change shows in the
 * next frame. Both calls also store that frame's matrices, which ToWindow, ToScene and PixelAt
 * need, so these come after a frame has been drawn.
 */
#include "ElectronBeams.h"
#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "TextureFiles.h"
#include "TubeScene.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Holds scene units or window coordinates, depending on the side of ToWindow and ToScene it stands
// on. In the scene x runs along the tube, with the screen at x = 8.
struct ScenePoint {
    double x, y, z;
};

struct FeedbackVertex {
    float x, y, z;  // window coordinates
    float red, green, blue, alpha;
};

// Taken after clipping but before any depth test, so geometry hidden behind other parts is here
// too.
struct FeedbackPrimitive {
    GLenum token;  // GL_POLYGON_TOKEN, GL_LINE_TOKEN, ...
    std::vector<FeedbackVertex> vertices;
};

// A solid 8 x 8 32-bit TGA, so the tests know every texel.
void WriteSolidTga(const QString &path, std::array<unsigned char, 4> rgba)
{
    // The header starts as zeros and gets what differs: type 2 for uncompressed true colour,
    // width, height, 32 bits a pixel and 8 of alpha. The sides are 16-bit little-endian, and 8
    // fits the low byte.
    QByteArray bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = 8;
    bytes[14] = 8;
    bytes[16] = 32;
    bytes[17] = 8;
    // TGA stores blue, green, red, alpha: {200, 100, 50, 255} would be written as 50, 100, 200,
    // 255.
    for (int i = 0; i < 64; ++i)
        bytes.append(static_cast<char>(rgba[2])).append(static_cast<char>(rgba[1]))
            .append(static_cast<char>(rgba[0])).append(static_cast<char>(rgba[3]));
    QFile file(path);
    // ASSERT_TRUE returns from this void helper alone, but the failure is fatal, so after SetUp
    // the test body is not run.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The side view a tube window opens with, and the tube seen from in front of its screen.
ViewPose SideView()
{
    return InitialPose(DisplayKind::Tube);
}

ViewPose FrontView()
{
    ViewPose pose = InitialPose(DisplayKind::Tube);
    // Brings the x axis into the line of sight: the screen faces the viewer, with -z on the right.
    pose.RotationY = -90;
    return pose;
}

constexpr QRgb RasterColour = qRgb(0, 160, 0);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

class TubeSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dataFolder.isValid());
        WriteSolidTga(m_dataFolder.filePath("raster.tga"), {0, 160, 0, 255});
        WriteSolidTga(m_dataFolder.filePath("lochmaske.tga"), {90, 90, 90, 255});
        WriteSolidTga(m_dataFolder.filePath("font.tga"), {255, 255, 255, 255});
        SetBaseGlState();
        m_scene.LoadSceneResources(Environment(m_dataFolder.path().toStdString() + "/"));
        // Without its textures a test's expected colours would mean nothing, so a message stops it
        // here. front() is evaluated only when the check fails, when the list has an entry.
        ASSERT_TRUE(m_messages.empty()) << m_messages.front();
    }

    void TearDown() override { m_scene.ReleaseSceneResources(); }

    TextureEnvironment Environment(const std::string &folder)
    {
        TextureEnvironment env;
        env.dataFolder = folder;
        env.showMessage = [this](const std::string &caption, const std::string &text) {
            m_messages.push_back(caption + ": " + text);
        };
        env.showWarning = [this](const std::string &text) { m_messages.push_back(text); };
        return env;
    }

    void Render(const ViewPose &pose)
    {
        PrepareFrame(DisplayKind::Tube, pose, 800, 600, true);
        // The frame leaves the view in the projection matrix and the scale in the model-view.
        glGetDoublev(GL_MODELVIEW_MATRIX, m_modelView.data());
        glGetDoublev(GL_PROJECTION_MATRIX, m_projection.data());
        glGetIntegerv(GL_VIEWPORT, m_viewport.data());
        m_scene.DrawScene();
    }

    ScenePoint ToWindow(const ScenePoint &p) const
    {
        ScenePoint w{};
        gluProject(p.x, p.y, p.z, m_modelView.data(), m_projection.data(), m_viewport.data(), &w.x, &w.y, &w.z);
        return w;
    }

    // The inverse of ToWindow. It needs a depth in w.z: feedback vertices bring their own, a pixel
    // borrows that of a projected point.
    ScenePoint ToScene(const ScenePoint &w) const
    {
        ScenePoint p{};
        gluUnProject(w.x, w.y, w.z, m_modelView.data(), m_projection.data(), m_viewport.data(), &p.x, &p.y, &p.z);
        return p;
    }

    // Gives the colour that ended up at the point's pixel, whichever part drew it. Dropping the
    // fraction finds the pixel, as pixel 400 covers 400 up to 401.
    QRgb PixelAt(const ScenePoint &p)
    {
        const ScenePoint w = ToWindow(p);
        return m_gl.pixel(static_cast<int>(w.x), static_cast<int>(w.y));
    }

    std::vector<FeedbackPrimitive> Feedback(const ViewPose &pose)
    {
        // The buffer must be handed over before the mode changes to GL_FEEDBACK. A triangle takes
        // 1 value for its token, 1 for its vertex count and 3 * 7 for the vertices, 23 in all, so
        // 1,048,576 floats hold about 45,000 triangles.
        std::vector<GLfloat> buffer(1 << 20);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
        glRenderMode(GL_FEEDBACK);
        Render(pose);
        // Leaving feedback mode returns the number of values written, or a negative number if they
        // did not fit.
        const GLint count = glRenderMode(GL_RENDER);
        EXPECT_GE(count, 0) << "feedback buffer too small";
        std::vector<FeedbackPrimitive> primitives;
        std::size_t i = 0;
        auto readVertex = [&] {
            FeedbackVertex v{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3], buffer[i + 4], buffer[i + 5],
                             buffer[i + 6]};
            i += 7;
            return v;
        };
        // Each round reads one token and what belongs to it: a polygon states its own number of
        // vertices, a line has two, points, bitmaps and pixel blocks have one. A pass-through
        // marker has one plain value, which is skipped without recording a primitive.
        while (i < static_cast<std::size_t>(count)) {
            const auto token = static_cast<GLenum>(buffer[i++]);
            FeedbackPrimitive primitive{token, {}};
            int vertices = 0;
            switch (token) {
            case GL_POLYGON_TOKEN: vertices = static_cast<int>(buffer[i++]); break;
            case GL_LINE_TOKEN:
            case GL_LINE_RESET_TOKEN: vertices = 2; break;
            case GL_PASS_THROUGH_TOKEN: ++i; continue;
            default: vertices = 1; break;
            }
            for (int k = 0; k < vertices; ++k)
                primitive.vertices.push_back(readVertex());
            primitives.push_back(std::move(primitive));
        }
        return primitives;
    }

    // The order of these members matters: m_gl is built before m_scene and destroyed after it. The
    // scene's callback returns m_options as they are when it is called, not as they were at
    // construction.
    OffscreenGl m_gl;
    QTemporaryDir m_dataFolder;
    std::vector<std::string> m_messages;
    TubeOptions m_options;
    TubeScene m_scene{[this] { return m_options; }};
    std::array<GLdouble, 16> m_modelView{};
    std::array<GLdouble, 16> m_projection{};
    std::array<GLint, 4> m_viewport{};
};

bool SameColour(const FeedbackVertex &v, float red, float green, float blue, float alpha = 1)
{
    // About half a step of an 8-bit channel, so neighbouring 8-bit shades count as different.
    const float tolerance = 1.0f / 512;
    return std::abs(v.red - red) < tolerance && std::abs(v.green - green) < tolerance &&
           std::abs(v.blue - blue) < tolerance && std::abs(v.alpha - alpha) < tolerance;
}

std::string Describe(QRgb colour)
{
    return "(" + std::to_string(qRed(colour)) + ", " + std::to_string(qGreen(colour)) + ", " +
           std::to_string(qBlue(colour)) + ")";
}

void ExpectColour(QRgb actual, QRgb expected, const std::string &what, int tolerance = 2)
{
    EXPECT_TRUE(std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        << what << ": " << Describe(actual) << " instead of " << Describe(expected);
}

} // namespace

TEST_F(TubeSceneTest, BraunBeamRunsFromTheAnodeToTheScreenCentre)
{
    // Undeflected, the beam runs along the x axis, so both points lie on it. The dark picture
    // afterwards shows that the white came from the beam and not from another part there.
    m_options.powerOn = true;
    Render(SideView());
    ExpectColour(PixelAt({-5, 0, 0}), White, "beam behind the anode");
    ExpectColour(PixelAt({7.5, 0, 0}), White, "beam just before the screen");

    m_options.powerOn = false;
    Render(SideView());
    ExpectColour(PixelAt({7.5, 0, 0}), Black, "tube off");
}

TEST_F(TubeSceneTest, BraunBeamEndsOnTheScreenCornerAtFullDeflection)
{
    m_options.powerOn = true;
    m_options.horizontal = 100;
    m_options.vertical = 100;
    double farthestX = -100;
    // Stays at the origin if no white vertex is found, and the check on x then fails.
    ScenePoint end{};
    for (const FeedbackPrimitive &primitive : Feedback(SideView())) {
        if (primitive.token != GL_POLYGON_TOKEN)
            continue;
        for (const FeedbackVertex &v : primitive.vertices) {
            const ScenePoint p = ToScene({v.x, v.y, v.z});
            // The beam is the only white geometry reaching beyond the deflection unit.
            if (SameColour(v, 1, 1, 1) && p.x > -1 && p.x > farthestX - 1e-3) {
                // The corners of the beam's end differ in x by rounding alone. The slack of 1e-3
                // lets one replace another, so end is whichever corner came last.
                farthestX = p.x;
                end = p;
            }
        }
    }
    // The axis meets the screen at (8, 4, -4). The beam is 0.1 wide, so a corner such as (8, 4.05,
    // -3.95) is 0.05 off in y and z, to either side.
    EXPECT_NEAR(end.x, 8, 1e-3);
    EXPECT_NEAR(std::abs(end.y - 4), 0.05, 1e-3);
    EXPECT_NEAR(std::abs(end.z + 4), 0.05, 1e-3);
}

TEST_F(TubeSceneTest, NothingOfTheBeamsAtProgressZero)
{
    for (const bool braunTube : {true, false}) {
        m_options.braunTube = braunTube;
        m_options.beamProgress = 0;
        m_options.powerOn = false;
        // The two tubes are drawn differently, so each gets its own count with the power off.
        // Equal counts at progress 0 rule out even hidden pieces of beam, and the larger count at
        // 1 shows that beams do add to it.
        const auto off = Feedback(SideView());
        m_options.powerOn = true;
        const auto onAtZero = Feedback(SideView());
        m_options.beamProgress = 1;
        const auto onAtOne = Feedback(SideView());
        EXPECT_EQ(onAtZero.size(), off.size()) << (braunTube ? "Braun tube" : "television tube");
        EXPECT_GT(onAtOne.size(), off.size()) << (braunTube ? "Braun tube" : "television tube");
    }
}

TEST_F(TubeSceneTest, TelevisionDotsLandOnTheirTriads)
{
    m_options.braunTube = false;
    m_options.powerOn = true;
    struct Gunfire {
        Gun gun;
        float red, green, blue;
    };
    const Gunfire guns[] = {{Gun::Blue, 0, 0, 1}, {Gun::Red, 1, 0, 0}, {Gun::Green, 0, 1, 0}};
    const std::pair<int, int> positions[] = {{0, 0}, {0, 1}, {29, -89}, {-29, 89}};
    for (const auto &[h, v] : positions) {
        m_options.horizontal = h;
        m_options.vertical = v;
        const auto primitives = Feedback(FrontView());
        for (const Gunfire &g : guns) {
            // The disc is a fan of eight triangles whose vertices average to its centre.
            int triangles = 0;
            ScenePoint sum{0, 0, 0};
            int vertices = 0;
            for (const FeedbackPrimitive &primitive : primitives) {
                if (primitive.token != GL_POLYGON_TOKEN || !SameColour(primitive.vertices[0], g.red, g.green, g.blue))
                    continue;
                ++triangles;
                for (const FeedbackVertex &fv : primitive.vertices) {
                    const ScenePoint p = ToScene({fv.x, fv.y, fv.z});
                    // A triangle of the fan brings the centre and two rim points, so over eight
                    // triangles the centre counts 8 times and each rim point twice. Opposite rim
                    // points cancel, which leaves the centre.
                    sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
                    ++vertices;
                }
            }
            const ScreenPoint expected = TelevisionLandingPoint(g.gun, h, v);
            // More than eight would mean another shape of this colour distorting the average; none
            // would leave nothing to divide by.
            ASSERT_EQ(triangles, 8) << h << ", " << v << " gun " << static_cast<int>(g.gun);
            // From the front x lies along the line of sight and comes back from the depth value,
            // so its tolerance is wider than that of y and z.
            EXPECT_NEAR(sum.x / vertices, 8.005, 1e-3);
            EXPECT_NEAR(sum.y / vertices, expected.y, 1e-4) << h << ", " << v << " gun " << static_cast<int>(g.gun);
            EXPECT_NEAR(sum.z / vertices, expected.z, 1e-4) << h << ", " << v << " gun " << static_cast<int>(g.gun);
        }
    }
}

TEST_F(TubeSceneTest, DotColoursFollowTheColourTracksClamped)
{
    m_options.braunTube = false;
    m_options.powerOn = true;
    // Close enough that a dot covers many pixels.
    ViewPose close = FrontView();
    // At scale 20 the screen plane x = 8 lies at 160; the shift of -8 * 20 = -160 cancels that.
    close.Scale = 20;
    close.TranslationX = -8 * close.Scale;
    // The expected colours stand in the order blue, red, green, unlike the tracks r, g, b.
    struct Case {
        int r, g, b;
        bool colourBeams;
        QRgb blue, red, green;
    };
    // Red at 50 gives half of 255, rounded to 128, while blue is full at 34 already and 100 gives
    // no more. With the tracks at 0 the dots stay black even if the beams are coloured.
    const Case cases[] = {
        {100, 100, 100, false, qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)},
        {50, 0, 34, false, qRgb(0, 0, 255), qRgb(128, 0, 0), qRgb(0, 0, 0)},
        {0, 0, 0, true, Black, Black, Black},
    };
    for (const Case &c : cases) {
        m_options.colorR = c.r;
        m_options.colorG = c.g;
        m_options.colorB = c.b;
        m_options.colorElectrons = c.colourBeams;
        Render(close);
        const auto at = [](Gun gun) {
            const ScreenPoint p = TelevisionLandingPoint(gun, 0, 0);
            return ScenePoint{8.005, p.y, p.z};
        };
        const std::string what = std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
        ExpectColour(PixelAt(at(Gun::Blue)), c.blue, "blue dot " + what);
        ExpectColour(PixelAt(at(Gun::Red)), c.red, "red dot " + what);
        ExpectColour(PixelAt(at(Gun::Green)), c.green, "green dot " + what);
    }
}

TEST_F(TubeSceneTest, ScreenSeenFromTheFront)
{
    struct Case {
        const char *what;
        bool braunTube, blackScreen, shadowMask;
        ScenePoint point;
        QRgb expected;
    };
    const ScenePoint insideMask{8, 2, 2};
    const ScenePoint outsideMask{8, 3.7, 3.7};
    const QRgb darkGrey = qRgb(51, 51, 51);
    // The black screen lets things behind it through: it gives 51 by itself, but over the anode
    // cone blue rises to 102. The mask must come out black although its texture is a solid grey of
    // 90. Each case sets all three options, so none depends on the case before.
    const Case cases[] = {
        {"Braun tube glows faintly green", true, false, false, insideMask, qRgb(38, 51, 38)},
        {"Braun tube ignores black screen and mask", true, true, true, insideMask, qRgb(38, 51, 38)},
        {"raster", false, false, false, insideMask, RasterColour},
        {"black screen", false, true, false, insideMask, darkGrey},
        {"black screen over the anode cone", false, true, false, {8, 0, 1.8}, qRgb(51, 51, 102)},
        {"mask over the raster", false, false, true, insideMask, Black},
        {"raster beside the mask", false, false, true, outsideMask, RasterColour},
        {"mask over the black screen", false, true, true, insideMask, Black},
        {"black screen beside the mask", false, true, true, outsideMask, darkGrey},
    };
    for (const Case &c : cases) {
        m_options.braunTube = c.braunTube;
        m_options.blackScreen = c.blackScreen;
        m_options.shadowMask = c.shadowMask;
        Render(FrontView());
        ExpectColour(PixelAt(c.point), c.expected, c.what);
    }
}

TEST_F(TubeSceneTest, DeflectionUnitFollowsTheTracks)
{
    // A spot on the +z side of the deflection unit. horizontal = 100 sends the beam towards -z, so
    // this electrode is the one it leaves.
    const ScenePoint sidePlusZ{-1.625, 0.2, 1.35};
    m_options.horizontal = 100;
    Render(SideView());
    ExpectColour(PixelAt(sidePlusZ), qRgb(255, 255, 0), "electrode away from the beam");
    m_options.horizontal = 0;
    m_options.deflectionKind = 1;
    Render(SideView());
    ExpectColour(PixelAt(sidePlusZ), qRgb(128, 128, 0), "coil at rest");
    // Coils bend the beam across their field, so the one at the side answers to the vertical
    // track. Strength is measured against verticalMax: 89 of 89 is full.
    m_options.vertical = 89;
    m_options.verticalMax = 89;
    Render(SideView());
    ExpectColour(PixelAt(sidePlusZ), qRgb(0, 255, 0), "coil at full vertical deflection");
}

TEST_F(TubeSceneTest, CaptionsShowNumbersOrNames)
{
    struct Case {
        const char *what;
        bool braunTube, showCaptions, screenCaption;
        ScenePoint point;
        bool lit;
    };
    // The font texture is solid white, so a character fills its cell and one pixel tells whether
    // text is there. x = 5 lies beside the number and is covered only by the longer name. The
    // third point shows that number 2 changes its place with the kind of tube.
    const ScenePoint numberFour{7.9, -4.3, 0};
    const ScenePoint insideScreenName{5, -4.3, 0};
    const ScenePoint televisionNumberTwo{2, 2.25, 0};
    const Case cases[] = {
        {"captions off", true, false, false, numberFour, false},
        {"number 4", true, true, false, numberFour, true},
        {"no name while unticked", true, true, false, insideScreenName, false},
        {"Fluorescent Screen", true, true, true, insideScreenName, true},
        {"television anode number above the cone", false, true, false, televisionNumberTwo, true},
        {"Braun anode number stays at the gun", true, true, false, televisionNumberTwo, false},
    };
    for (const Case &c : cases) {
        m_options.braunTube = c.braunTube;
        m_options.showCaptions = c.showCaptions;
        m_options.screenCaption = c.screenCaption;
        Render(SideView());
        ExpectColour(PixelAt(c.point), c.lit ? White : Black, c.what);
    }
}

TEST_F(TubeSceneTest, Model3DDrawsTheProfileASecondTime)
{
    // Renders anew on each call, so it sees options changed in between. The colour picks the
    // profile's lines out of the others.
    const auto profileLines = [this] {
        int lines = 0;
        for (const FeedbackPrimitive &primitive : Feedback(SideView()))
            if (primitive.token != GL_POLYGON_TOKEN && primitive.vertices.size() == 2 &&
                SameColour(primitive.vertices[0], 0.7f, 0.7f, 0.5f))
                ++lines;
        return lines;
    };
    EXPECT_EQ(profileLines(), 6);
    m_options.model3D = true;
    EXPECT_EQ(profileLines(), 12);
}

TEST_F(TubeSceneTest, LeavesTheStateTheNextFrameExpects)
{
    // OpenGL state outlives a frame, so what DrawScene leaves is what the next frame starts with.
    // Texturing stays on after captions or the television tube and is off after a plain Braun
    // tube.
    struct Case {
        bool braunTube, showCaptions;
        GLboolean texturing;
    };
    for (const Case &c : {Case{true, false, GL_FALSE}, Case{true, true, GL_TRUE}, Case{false, false, GL_TRUE}}) {
        m_options.braunTube = c.braunTube;
        m_options.showCaptions = c.showCaptions;
        Render(SideView());
        GLfloat lineWidth = 0;
        glGetFloatv(GL_LINE_WIDTH, &lineWidth);
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_EQ(lineWidth, 2);
        EXPECT_TRUE(depthWrites);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), c.texturing) << c.braunTube << c.showCaptions;
    }
}

TEST_F(TubeSceneTest, MissingImagesAreReportedInLoadingOrderAndTheTubeStillDraws)
{
    QTemporaryDir empty;
    // Reports into the fixture's m_messages, which SetUp found empty, so the three entries below
    // are this scene's own.
    TubeScene scene{[] { return TubeOptions{}; }};
    scene.LoadSceneResources(Environment(empty.path().toStdString() + "/"));
    ASSERT_EQ(m_messages.size(), 3u);
    EXPECT_NE(m_messages[0].find("raster.tga"), std::string::npos);
    EXPECT_NE(m_messages[1].find("lochmaske.tga"), std::string::npos);
    EXPECT_NE(m_messages[2].find("font.tga"), std::string::npos);
    // 0 is OpenGL's name for no texture. The outline's display list needs no image and is built
    // all the same.
    EXPECT_EQ(scene.RasterTexture, 0u);
    EXPECT_NE(scene.TubeOutlineList, 0u);
    PrepareFrame(DisplayKind::Tube, SideView(), 800, 600, true);
    scene.DrawScene();
    // TearDown releases m_scene alone. An OpenGL error stays set until it is read, so the one
    // check at the end answers for loading, drawing and releasing.
    scene.ReleaseSceneResources();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace {

bool IsWhite(QRgb colour)
{
    return qRed(colour) > 230 && qGreen(colour) > 230 && qBlue(colour) > 230;
}

} // namespace

// Seen from in front, the beam is a white stroke from the screen's middle out to where it lands;
// sideways, so that the glass outline's profile, a vertical line from in front, does not hide it.
TEST_F(TubeSceneTest, TheLandingPointInThePictureFollowsTheAnodeVoltage)
{
    struct Case {
        int deflectionKind;
        double ratio;  // of the landing point's distance from the middle at 4000 V to that at 2000 V
    };
    // Plates bend the beam in inverse proportion to the voltage, coils to its square root.
    // Doubling the voltage moves a landing point 4 units out to 4 * 0.5 = 2 with plates and to 4 /
    // 1.414 = 2.83 with coils.
    const Case cases[] = {{0, 0.5}, {1, 1 / std::sqrt(2.0)}};
    for (const Case &c : cases) {
        m_options.powerOn = true;
        m_options.deflectionKind = c.deflectionKind;
        m_options.horizontal = 100;
        const auto landingDistance = [this](int anodeVoltage) {
            m_options.anodeVoltage = anodeVoltage;
            Render(FrontView());
            // The screen's right, seen from in front, is -z.
            const ScenePoint outside = ToWindow({8, 0, -4.5});
            const ScenePoint middle = ToWindow({8, 0, 0});
            const int step = outside.x > middle.x ? -1 : 1;
            // Walks inward along the row through the screen's middle, starting beyond the farthest
            // landing point of 4; the first white pixel is the beam's outer edge. x + 0.5 is that
            // pixel's centre, and an edge at z = -4.05 gives 4.05 - 0.05 = 4. The result is 0 if
            // no white is met.
            for (int x = static_cast<int>(outside.x); x != static_cast<int>(middle.x); x += step)
                if (IsWhite(m_gl.pixel(x, static_cast<int>(middle.y))))
                    // The beam's square section reaches half its width of 0.1 beyond its axis.
                    return std::abs(ToScene({x + 0.5, middle.y, middle.z}).z) - 0.05;
            return 0.0;
        };
        const double atReference = landingDistance(2000);
        const double atDouble = landingDistance(4000);
        // The width of one pixel in scene units, the finest step the scan can tell.
        const double pixel = std::abs(ToScene({1, 0, 0}).z - ToScene({0, 0, 0}).z);
        EXPECT_NEAR(atReference, 4, pixel) << "deflection kind " << c.deflectionKind;
        EXPECT_NEAR(atDouble, 4 * c.ratio, pixel) << "deflection kind " << c.deflectionKind;
    }
}

TEST_F(TubeSceneTest, ABeamBentBeyondTheScreenEndsOnTheGlass)
{
    m_options.powerOn = true;
    m_options.vertical = 100;
    // At 1000 V the plates would put the beam 8 units up, far past the screen's edge at 4: the
    // path leaves the neck's glass just past the plates.
    m_options.anodeVoltage = 1000;
    Render(SideView());
    // A point on the straight line that has height 0 at the deflection centre and landingY at the
    // screen, so the checks follow the beam's course at any x.
    const auto onPath = [](double x, double landingY) {
        return ScenePoint{x, landingY * (x - DeflectionCentreX) / (8 - DeflectionCentreX), 0};
    };
    ExpectColour(PixelAt(onPath(-0.7, 8)), White, "beam inside the neck");
    ExpectColour(PixelAt(onPath(2, 8)), Black, "no beam through the glass");
    ExpectColour(PixelAt(onPath(7.9, 8)), Black, "no beam outside the funnel");

    m_options.anodeVoltage = 2000;
    Render(SideView());
    ExpectColour(PixelAt(onPath(2, 4)), White, "at 2000 V the beam reaches the screen's edge");
}

TEST_F(TubeSceneTest, GraticuleShowsInBothColourSchemesAndWidensWithThePixelScale)
{
    struct Case {
        ColourScheme scheme;
        QRgb line;
    };
    const Case cases[] = {{ColourScheme::Normal, qRgb(140, 204, 255)}, {ColourScheme::Projector, qRgb(0, 64, 153)}};
    for (const Case &c : cases) {
        SetBaseGlState(c.scheme);
        m_options.colours = c.scheme;
        // Pixels of the line's colour in a short column across the line 10 mm above the middle,
        // away from the numbers along the axes.
        const auto lineWidth = [&] {
            Render(FrontView());
            const ScenePoint below = ToWindow({8, 0.8, -2.5});
            const ScenePoint above = ToWindow({8, 1.2, -2.5});
            // The comparison yields 1 or 0, so adding it counts the matching pixels. Window y
            // grows upward, which is why the loop runs from below to above.
            int width = 0;
            for (int y = static_cast<int>(below.y); y <= static_cast<int>(above.y); ++y) {
                const QRgb pixel = m_gl.pixel(static_cast<int>(below.x), y);
                width += std::abs(qRed(pixel) - qRed(c.line)) <= 2 && std::abs(qGreen(pixel) - qGreen(c.line)) <= 2 &&
                         std::abs(qBlue(pixel) - qBlue(c.line)) <= 2;
            }
            return width;
        };
        const char *scheme = c.scheme == ColourScheme::Normal ? "normal" : "projector";
        m_options.graticule = false;
        EXPECT_EQ(lineWidth(), 0) << scheme << ": off by default";
        m_options.graticule = true;
        const int atScale1 = lineWidth();
        EXPECT_GE(atScale1, 1) << scheme;
        m_scene.SetPixelScale(2);
        EXPECT_GT(lineWidth(), atScale1) << scheme << ": wider at scale 2";
        // Otherwise the second scheme would take its first width at scale 2.
        m_scene.SetPixelScale(1);
    }
}
