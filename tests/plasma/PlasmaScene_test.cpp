/*
 * Checks the geometry of the plasma scene by recording the primitives that a draw emits, not by
 * comparing pixels. The tests set the options, record a draw, pick out parts by their colour and
 * compare the distinct coordinates of those parts with values worked out by hand. Colour is
 * therefore the key that identifies a part, together with a flag that tells outlines from filled
 * faces. The scene fetches its options through a callback into the fixture, so they must be set
 * before drawing. One test draws a prepared frame instead of recording, to look at the GL state
 * left behind.
 */
#include "PlasmaScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "CellGrid.h"
#include "FeedbackRecording.h"
#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "TextureFiles.h"

using feedback::Primitive;
using feedback::Vertex;

namespace {

// The member order matters: gl is declared before the scene, so it is constructed first and
// destroyed after it.
class PlasmaSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetBaseGlState();
        const TextureEnvironment env{
            VELORAN_SOURCE_DATA_DIR "/",
            [this](const std::string &caption, const std::string &text) { messages.push_back(caption + ": " + text); },
            [this](const std::string &text) { messages.push_back(text); }};
        scene.LoadSceneResources(env);
    }

    // The scene asks for its options while it draws, so they are stored before the recording
    // starts. No view is set up here, and the tests compare the recorded coordinates in model
    // units.
    std::vector<Primitive> Record(const PlasmaOptions &shown)
    {
        options = shown;
        return feedback::Record([this] { scene.DrawScene(); });
    }

    OffscreenGl gl;
    PlasmaOptions options;
    // The callback returns the member's current value, so a test can change the options between
    // draws without building or loading a new scene.
    PlasmaScene scene{[this] { return options; }};
    std::vector<std::string> messages;
};

// Builds a predicate that matches one kind of primitive in one colour. With lines left false, a
// line of the same colour does not match, and with true only lines do. The values are captured by
// copy, so the predicate stays valid after this call returns.
auto Coloured(float r, float g, float b, float a, bool lines = false)
{
    return [=](const Primitive &p) { return p.isLine == lines && feedback::HasColour(p, r, g, b, a); };
}

// Expects actual in ascending order and without repeats; expected may come in any order, since its
// copy is sorted here, but must not repeat a value either. The size is asserted first because the
// loop indexes both lists. A failed assertion only leaves this helper, and the calling test goes
// on.
void ExpectValues(const std::vector<float> &actual, std::vector<float> expected, const char *what)
{
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], 2 * feedback::Tolerance) << what << " value " << k;
}

// The options other than the grid size keep their defaults; tests change them on the returned
// copy.
PlasmaOptions Grid(int columns, int rows)
{
    PlasmaOptions o;
    o.pixelsX = columns;
    o.pixelsY = rows;
    return o;
}

} // namespace

TEST_F(PlasmaSceneTest, PlacesCellsSixUnitsApartAroundTheOrigin)
{
    // The display electrodes share this colour but lie higher, around y -1.5 when the layers are
    // together. The limit at -3 keeps just the address electrodes, which lie around -3.7.
    const auto addressElectrode = [](const Primitive &p) {
        return Coloured(0.7f, 0.7f, 0.2f, 1)(p) && p.vertices.front().y < -3;
    };
    const auto electrodeCount = [&](const std::vector<Primitive> &drawn) {
        return std::count_if(drawn.begin(), drawn.end(), addressElectrode);
    };
    // The number of primitives for one cell is the unit for the larger grids below. It must not be
    // zero, or the later product would be zero as well and prove nothing.
    const auto single = electrodeCount(Record(Grid(1, 1)));
    ASSERT_GT(single, 0);

    // Centres lie 6 apart and are symmetric about 0: an odd count puts a cell on the origin (-6,
    // 0, 6), an even count puts the origin between two cells (-3, 3).
    const struct {
        int columns, rows;
        std::vector<float> cellX, cellZ;
    } grids[] = {{1, 1, {0}, {0}}, {2, 1, {-3, 3}, {0}}, {3, 2, {-6, 0, 6}, {-3, 3}}};
    for (const auto &grid : grids) {
        SCOPED_TRACE(std::to_string(grid.columns) + " x " + std::to_string(grid.rows));
        const std::vector<Primitive> drawn = Record(Grid(grid.columns, grid.rows));
        std::vector<float> electrodeX;
        // Each cell has three electrodes, 0.3 wide, at -2, 0 and 2 from its centre. A cell at x -3
        // gives the edges -5.15, -4.85, -3.15, -2.85, -1.15 and -0.85.
        for (const float x : grid.cellX)
            for (const float offset : {-2.0f, 0.0f, 2.0f})
                electrodeX.insert(electrodeX.end(), {x + offset - 0.15f, x + offset + 0.15f});
        // Electrodes reach 3.125 from the centre, a little over half the spacing, so neighbouring
        // rows overlap. Rows at -3 and 3 give -6.125, 0.125, -0.125 and 6.125, which are still
        // four distinct values.
        std::vector<float> electrodeEndZ;
        for (const float z : grid.cellZ)
            electrodeEndZ.insert(electrodeEndZ.end(), {z - 3.125f, z + 3.125f});
        ExpectValues(feedback::DistinctValues(drawn, addressElectrode, &Vertex::x), electrodeX, "electrode x");
        ExpectValues(feedback::DistinctValues(drawn, addressElectrode, &Vertex::z), electrodeEndZ, "electrode z");
        // Distinct values hide a cell that is drawn twice in one place; the count does not.
        EXPECT_EQ(electrodeCount(drawn), single * grid.columns * grid.rows);
    }
}

TEST_F(PlasmaSceneTest, LayerSeparationMovesOnlyTheFrontAndRearStacks)
{
    const auto outlines = Coloured(0.25f, 0.25f, 0.25f, 1, true);
    const auto plateGlass = Coloured(0.1f, 0.3f, 0.4f, 0.5f);
    const auto electrodes = Coloured(0.7f, 0.7f, 0.2f, 1);
    const auto redPhosphor = Coloured(1, 0, 0, 0.5f);
    const auto ribs = Coloured(0.5f, 0.5f, 0.5f, 1);
    for (const int t : {0, 200}) {
        SCOPED_TRACE("T = " + std::to_string(t));
        // The option counts hundredths of a unit, so 200 moves the front stack up by 2 and the
        // rear stack down by 2.
        const float up = t / 100.0f;
        PlasmaOptions o = Grid(1, 1);
        o.translateLayers = t;
        const std::vector<Primitive> drawn = Record(o);
        // The signs show which stack a value belongs to. At 200 the lowest edge goes from -4.75 to
        // -6.75 and the highest from -0.5 to 1.5, while -3.4995 and -2.0005, the edges of the ribs
        // between the stacks, stay.
        ExpectValues(feedback::DistinctValues(drawn, outlines, &Vertex::y),
                     {-4.75f - up, -3.75f - up, -3.5f - up, -3.4995f, -2.0005f, -2 + up, -1.75f + up, -1.5f + up, -0.5f + up},
                     "outlines");
        ExpectValues(feedback::DistinctValues(drawn, plateGlass, &Vertex::y), {-4.75f - up, -3.75f - up, -1.5f + up, -0.5f + up},
                     "plate glass");
        ExpectValues(feedback::DistinctValues(drawn, electrodes, &Vertex::y),
                     {-3.7495f - up, -3.6255f - up, -1.6235f + up, -1.4995f + up}, "electrodes");
        ExpectValues(feedback::DistinctValues(drawn, redPhosphor, &Vertex::y), {-3.5f, -3.4999f, -3.3749f, -2.25f}, "phosphor");
        ExpectValues(feedback::DistinctValues(drawn, ribs, &Vertex::y), {-3.4995f, -2.0005f}, "ribs");
    }
}

TEST_F(PlasmaSceneTest, HidingRibsDropsCrossRibsTheirOutlinesAndPhosphorEndWalls)
{
    const auto ribs = Coloured(0.5f, 0.5f, 0.5f, 1);
    const auto outlines = Coloured(0.25f, 0.25f, 0.25f, 1, true);
    const auto greenPhosphor = Coloured(0, 1, 0, 0.5f);
    // Four long ribs, each 0.25 wide, centred on x -3, -1, 1 and 3.
    const std::vector<float> longRibX{-3.125f, -2.875f, -1.125f, -0.875f, 0.875f, 1.125f, 2.875f, 3.125f};
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        PlasmaOptions o = Grid(1, 1);
        o.hideRibs = hidden;
        const std::vector<Primitive> drawn = Record(o);
        if (hidden) {
            // Only the ends of the long ribs remain. The inner edges at -2.875 and 2.875 belong to
            // the cross ribs and go with them.
            ExpectValues(feedback::DistinctValues(drawn, ribs, &Vertex::z), {-3.125f, 3.125f}, "ribs");
            ExpectValues(feedback::DistinctValues(drawn, outlines, &Vertex::z), {-3.125f, -3, 3, 3.125f}, "outlines");
            ExpectValues(feedback::DistinctValues(drawn, greenPhosphor, &Vertex::z), {-3, 3}, "phosphor");
        } else {
            ExpectValues(feedback::DistinctValues(drawn, ribs, &Vertex::z), {-3.125f, -2.875f, 2.875f, 3.125f}, "ribs");
            ExpectValues(feedback::DistinctValues(drawn, outlines, &Vertex::z), {-3.125f, -3, -2.875f, 2.875f, 3, 3.125f},
                         "outlines");
            ExpectValues(feedback::DistinctValues(drawn, greenPhosphor, &Vertex::z),
                         {-3, -2.9375f, -2.8125f, 2.8125f, 2.9375f, 3}, "phosphor");
        }
        // Checked in both states: hiding must leave the long ribs where they are.
        ExpectValues(feedback::DistinctValues(drawn, ribs, &Vertex::x), longRibX, "long ribs");
    }
}

// Reads the captions back from the recorded geometry. Each white face becomes a character code and
// a position, sorted glyphs are joined into strings, and the strings are compared with the
// expected text and place. White lines are kept apart as leader lines.
TEST_F(PlasmaSceneTest, CaptionsReadAndMoveWithTheirStacks)
{
    PlasmaOptions o = Grid(1, 1);
    o.translateLayers = 200;
    const auto white = [](const Primitive &p) { return feedback::HasColour(p, 1, 1, 1, 1); };
    o.showCaptions = false;
    const std::vector<Primitive> plain = Record(o);
    EXPECT_EQ(std::count_if(plain.begin(), plain.end(), white), 0);

    o.showCaptions = true;
    const std::vector<Primitive> drawn = Record(o);
    // Each glyph: its code from the atlas cell it samples, keyed by where its square starts.
    std::map<std::tuple<long, long, long>, std::pair<int, float>> glyphs;  // (y, z, left) -> code, size
    std::vector<std::pair<Vertex, Vertex>> leaders;
    for (const Primitive &p : drawn) {
        if (!white(p))
            continue;
        if (p.isLine) {
            leaders.emplace_back(p.vertices[0], p.vertices[1]);
            continue;
        }
        // Taking the minimum of each coordinate makes the result independent of the order of the
        // vertices. If a square arrives as two triangles, both have the same corner and land on
        // the same map key.
        Vertex low = p.vertices.front();
        float top = low.y;
        for (const Vertex &v : p.vertices) {
            low.x = std::min(low.x, v.x), low.y = std::min(low.y, v.y);
            low.s = std::min(low.s, v.s), low.t = std::min(low.t, v.t);
            top = std::max(top, v.y);
        }
        // The atlas has 16 by 16 cells, and s gives the column and t the row. A glyph at s 0.0625
        // and t 0.25 is column 1, row 4, so its code is 1 + 16 * 4 = 65, the letter A.
        const int code = static_cast<int>(std::lround(low.s * 16)) + 16 * static_cast<int>(std::lround(low.t * 16));
        // Rounding to thousandths gives whole numbers that compare exactly. The key order of y, z
        // and left edge also puts the glyphs of one line in reading order for the loop below.
        glyphs[{std::lround(low.y * 1000), std::lround(low.z * 1000), std::lround(low.x * 1000)}] = {code, top - low.y};
    }
    // Glyphs advance by half their size; a wider step starts the next caption on the same line.
    std::multiset<std::tuple<std::u16string, long, long, long>> captions;  // text, x, y, z in thousandths
    std::u16string text;
    long nextLeft = 0, x = 0, y = 0, z = 0;
    const auto finish = [&] {
        if (!text.empty())
            captions.insert({text, x, y, z});
        text.clear();
    };
    for (const auto &[key, glyph] : glyphs) {
        const auto [glyphY, glyphZ, left] = key;
        // Half the glyph size in thousandths: a size of 0.4 gives 200.
        const long halfSize = std::lround(glyph.second * 500);
        // A difference of up to 2 thousandths is allowed for rounding. Spaces have to be drawn as
        // glyphs too, or the gap would split a caption in two.
        if (text.empty() || glyphY != y || glyphZ != z || std::abs(left - nextLeft) > 2) {
            finish();
            // A glyph's square starts half its size to the right of the pen position, so the
            // caption's origin lies that much further left.
            x = left - halfSize, y = glyphY, z = glyphZ;
        }
        text.push_back(static_cast<char16_t>(glyph.first));
        nextLeft = left + halfSize;
    }
    // No further glyph follows the last caption to close it, so it is closed here.
    finish();

    const auto at = [](const char16_t *t, float cx, float cy, float cz) {
        return std::tuple<std::u16string, long, long, long>{t, std::lround(cx * 1000), std::lround(cy * 1000), std::lround(cz * 1000)};
    };
    const std::multiset<std::tuple<std::u16string, long, long, long>> expected{
        at(u"Front Plate Glass", -1.5f, 1.25f, 0),   at(u"Display Electrode", -1.3f, 0.5f, 0),
        at(u"Dielectric Layer", -1.25f, 0.25f, 0.4f), at(u"Coating (MgO)", -1, 0, 0),
        at(u"Gas Mixture", -0.75f, -2.3f, 0),         at(u"(Xe, Ne, He)", -0.8f, -2.5f, 0),
        at(u"Gas Mixture", -2.75f, -2.3f, 0),         at(u"(Xe, Ne, He)", -2.8f, -2.5f, 0),
        at(u"Gas Mixture", 1.25f, -2.3f, 0),          at(u"(Xe, Ne, He)", 1.2f, -2.5f, 0),
        at(u"Phosphor", -0.5f, -3.4f, 0),             at(u"Phosphor", -2.5f, -3.4f, 0),
        at(u"Phosphor", 1.5f, -3.4f, 0),              at(u"Dielectric Layer", -0.9f, -5.65f, 0),
        at(u"Adress Electrode", -1.2f, -6.25f, 0),    at(u"Rear Plate Glass", -1.5f, -6.75f, 0),
    };
    EXPECT_EQ(captions, expected);

    // Leader lines from "Display Electrode" and "Adress Electrode" to their electrodes.
    std::multiset<std::tuple<long, long, long, long>> segments;
    for (const auto &[from, to] : leaders)
        segments.insert({std::lround(from.x * 100), std::lround(from.y * 100), std::lround(to.x * 100), std::lround(to.y * 100)});
    // In hundredths, from the caption's end to the electrode's end. The lines stop at mid-height
    // of the electrodes: the upper ones span -1.6235 to -1.4995, whose middle of -1.5615 plus 2
    // rounds to 44 hundredths.
    const std::multiset<std::tuple<long, long, long, long>> expectedSegments{
        {-140, 60, -200, 44}, {140, 60, 200, 44}, {-120, -600, -200, -569}, {0, -590, 0, -569}, {120, -600, 200, -569}};
    EXPECT_EQ(segments, expectedSegments);
}

TEST_F(PlasmaSceneTest, LeavesTheStateOfAFrameBehind)
{
    for (const int cells : {1, 0}) {
        SCOPED_TRACE(std::to_string(cells) + " cells");
        // A known width to start from, so that the check below can tell whether the scene changed
        // it.
        glLineWidth(1);
        PlasmaOptions o = Grid(cells, cells);
        o.showCaptions = true;
        options = o;
        PrepareFrame(DisplayKind::Plasma, InitialPose(DisplayKind::Plasma), 800, 600, true);
        scene.DrawScene();
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_TRUE(depthWrites);
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        GLfloat lineWidth = 0;
        glGetFloatv(GL_LINE_WIDTH, &lineWidth);
        // Drawing a cell leaves the width at 2; a grid without cells must leave it as it was.
        EXPECT_EQ(lineWidth, cells > 0 ? 2 : 1);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// Ties PlasmaCellBounds to what is really drawn. Captions are switched on because they count as
// part of the cell, and two separations are tried because the bounds depend on them. The distinct
// values come in ascending order, so front and back are the extremes. Whoever moves an outermost
// part must change the bounds with it.
TEST_F(PlasmaSceneTest, EverythingACellDrawsLiesWithinItsBounds)
{
    for (const int t : {0, 200}) {
        SCOPED_TRACE("T = " + std::to_string(t));
        PlasmaOptions o = Grid(1, 1);
        o.translateLayers = t;
        o.showCaptions = true;
        const std::vector<Primitive> drawn = Record(o);
        const CellBounds bounds = PlasmaCellBounds(t);
        const auto all = [](const Primitive &) { return true; };
        const std::vector<float> xs = feedback::DistinctValues(drawn, all, &Vertex::x);
        const std::vector<float> ys = feedback::DistinctValues(drawn, all, &Vertex::y);
        const std::vector<float> zs = feedback::DistinctValues(drawn, all, &Vertex::z);
        // Tight: the outermost parts touch the bounds.
        EXPECT_NEAR(xs.front(), bounds.xMin, 1e-4);
        EXPECT_NEAR(xs.back(), bounds.xMax, 1e-4);
        EXPECT_NEAR(ys.front(), bounds.yMin, 1e-4);
        EXPECT_NEAR(ys.back(), bounds.yMax, 1e-4);
        EXPECT_NEAR(zs.front(), bounds.zMin, 1e-4);
        EXPECT_NEAR(zs.back(), bounds.zMax, 1e-4);
    }
}
