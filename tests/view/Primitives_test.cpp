#include "OffscreenGl.h"
#include "Primitives.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Window coordinates equal scene coordinates: one unit is one pixel.
class PrimitivesTest : public testing::Test {
protected:
    void SetUp() override
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, gl.width(), 0, gl.height(), -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // With these factors blending replaces the old pixel, so colours read back as drawn even
        // while blending is enabled.
        glBlendFunc(GL_ONE, GL_ZERO);
        glColor3f(1, 1, 1);
    }

    bool Lit(int x, int y) { return gl.pixel(x, y) != qRgb(0, 0, 0); }

    // Built before SetUp runs, whose GL calls need the context.
    OffscreenGl gl;
};

// A texture without an image is incomplete, and fixed-function GL then draws as if texturing were
// off, in the plain current colour.
GLuint TextureWithoutImage()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

TEST_F(PrimitivesTest, LabelQuadsRunFromHalfSizeToNPlusTwoHalves)
{
    // Counting i from 1, the glyphs start at 120, 140 and 160, and the last ends at 200. The
    // samples lie one or two pixels to either side of these edges.
    DrawLabel(u"abc", TextureWithoutImage(), 100, 100, 0, 40, 1, 1, 1);
    // Without an image every glyph is a solid square. Glyph i starts at x + i * size / 2 and
    // is size wide, so three glyphs cover x 120..200 and y 100..140.
    EXPECT_TRUE(Lit(121, 120));
    EXPECT_FALSE(Lit(118, 120));
    EXPECT_TRUE(Lit(198, 120));
    EXPECT_FALSE(Lit(202, 120));
    EXPECT_TRUE(Lit(150, 101));
    EXPECT_FALSE(Lit(150, 98));
    EXPECT_TRUE(Lit(150, 138));
    EXPECT_FALSE(Lit(150, 142));
}

// A label's lit rows.
struct LitRows {
    int bottom = -1, top = -1;
};

// With a smallest height asked for, a label smaller than that on screen grows to it, downwards
// from its top; one as tall or taller, or any without the request, is drawn as the scene asks.
TEST_F(PrimitivesTest, ASmallestLabelGrowsSmallerLabelsDownwardsFromTheirTop)
{
    struct Case {
        const char *what;
        float sceneScale, size, smallest;
        int bottom, top;  // the cell's rows on screen
    };
    const Case cases[] = {
        {"no request", 0.5f, 20, 0, 150, 160},
        {"grown to the smallest", 0.5f, 20, 40, 120, 160},
        {"taller already", 0.5f, 100, 40, 150, 200},
        {"scaled up already", 4, 10, 30, 150, 190},
    };
    const GLuint texture = TextureWithoutImage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        glTranslatef(100, 150, 0);
        glScalef(c.sceneScale, c.sceneScale, c.sceneScale);
        {
            const SmallestLabel smallest(c.smallest);
            DrawLabel(u"a", texture, 0, 0, 0, c.size, 1, 1, 1);
        }
        LitRows rows;
        for (int y = 0; y < gl.height(); ++y)
            if (Lit(100 + (c.top - c.bottom), y)) {  // the first glyph's middle
                rows.bottom = rows.bottom < 0 ? y : rows.bottom;
                rows.top = y + 1;
            }
        EXPECT_NEAR(rows.bottom, c.bottom, 1);
        EXPECT_NEAR(rows.top, c.top, 1);
    }
    // The request ends with its scope.
    SetUp();
    DrawLabel(u"a", texture, 100, 150, 0, 10, 1, 1, 1);
    EXPECT_TRUE(Lit(110, 155));
    EXPECT_FALSE(Lit(110, 148));
}

// A 32 x 32 atlas with 2 x 2 texels per cell: red = column x 16, green = row x 16, blue 255 in
// the cell's upper texel row (smaller t) and 0 in the lower.
GLuint CellCodedAtlas()
{
    std::vector<unsigned char> texels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The division comes first and drops the remainder, so both texels of a cell get the
            // same value: x = 2 and x = 3 both give 16. The largest is 15 x 16 = 240, which still
            // fits a byte.
            texels.push_back(static_cast<unsigned char>(x / 2 * 16));
            texels.push_back(static_cast<unsigned char>(y / 2 * 16));
            texels.push_back(y % 2 == 0 ? 255 : 0);
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, without which the texture would be incomplete.
    // Nearest sampling also keeps the codes of neighbouring cells from mixing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 32, 32, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    return name;
}

TEST_F(PrimitivesTest, GlyphComesFromItsCellUpright)
{
    // The atlas has 16 cells in a row, so the column is the code modulo 16 and the row is the
    // code's low byte divided by 16. 'A' is 65 = 4 x 16 + 1, hence column 1 and row 4, and 0x1041
    // has the same low byte.
    struct Case {
        char16_t code;
        int column;
        int row;
    };
    const GLuint atlas = CellCodedAtlas();
    // Codes of 256 and more wrap around to the glyph of their code modulo 256.
    for (const Case c : {Case{u'A', 1, 4}, Case{0, 0, 0}, Case{0xff, 15, 15}, Case{0x1041, 1, 4}}) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Building the string from a count and a character makes code 0 a label of one glyph; as a
        // literal it would end the text.
        DrawLabel(std::u16string(1, c.code), atlas, 0, 100, 0, 200, 1, 1, 1);
        // The glyph square is x 100..300, y 100..300; the upper texel row shows at the top.
        const QRgb top = gl.pixel(200, 250);
        const QRgb bottom = gl.pixel(200, 150);
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_NEAR(qRed(top), c.column * 16, 1);
        EXPECT_NEAR(qGreen(top), c.row * 16, 1);
        EXPECT_EQ(qBlue(top), 255);
        EXPECT_EQ(qRed(bottom), qRed(top));
        EXPECT_EQ(qGreen(bottom), qGreen(top));
        EXPECT_EQ(qBlue(bottom), 0);
    }
}

TEST_F(PrimitivesTest, LabelLeavesItsStateBehind)
{
    const GLuint atlas = TextureWithoutImage();
    for (const std::u16string text : {u"", u"Hi"}) {
        SCOPED_TRACE(text.size());
        // Each setting starts as the opposite of what is expected after the call, so a check
        // cannot pass merely because DrawLabel left that setting alone.
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDepthMask(GL_FALSE);
        for (const GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS})
            glPixelTransferf(bias, 0.25f);
        glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
        glTranslatef(5, 6, 7);
        std::array<GLfloat, 16> before{}, after{};
        glGetFloatv(GL_MODELVIEW_MATRIX, before.data());

        DrawLabel(text, atlas, 10, 10, 0, 20, 0.5f, 0.75f, 1);

        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), atlas);
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_EQ(depthWrites, GL_TRUE);
        for (const GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS}) {
            GLfloat value = -1;
            glGetFloatv(bias, &value);
            EXPECT_EQ(value, 0);
        }
        std::array<GLfloat, 4> colour{};
        glGetFloatv(GL_CURRENT_COLOR, colour.data());
        // An empty label still sets up texturing, blending, depth writes and the biases, but
        // leaves the current colour alone.
        const std::array<GLfloat, 4> expected =
            text.empty() ? std::array<GLfloat, 4>{0.1f, 0.2f, 0.3f, 0.4f} : std::array<GLfloat, 4>{0.5f, 0.75f, 1, 1};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(colour[i], expected[i], 1e-3);
        glGetFloatv(GL_MODELVIEW_MATRIX, after.data());
        // The matrix must come back exactly, and a stack depth of 1 means that nothing pushed was
        // left behind.
        EXPECT_EQ(after, before);
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Removes the translation made above, so that the second text starts from the same matrix
        // as the first.
        glLoadIdentity();
    }
}

TEST_F(PrimitivesTest, SolidBoxTakesSizesAsExtentsWhateverTheirSign)
{
    // Seen along z, each box covers x 350..450, y 270..330; the flat one still shows its faces.
    const std::array<std::array<float, 3>, 3> sizes = {{{100, 60, 20}, {-100, -60, -20}, {100, 60, 0}}};
    // The sizes are full extents about the centre: 100 wide at x = 400 reaches 50 to each side.
    for (const auto &size : sizes) {
        glClear(GL_COLOR_BUFFER_BIT);
        DrawSolidBox(400, 300, 0, size[0], size[1], size[2]);
        EXPECT_TRUE(Lit(351, 271));
        EXPECT_TRUE(Lit(448, 328));
        EXPECT_FALSE(Lit(348, 300));
        EXPECT_FALSE(Lit(452, 300));
        EXPECT_FALSE(Lit(400, 268));
        EXPECT_FALSE(Lit(400, 332));
    }
}

// In feedback mode GL writes transformed vertices to the buffer and draws no pixels, which makes
// the order of the lines visible. Going back to GL_RENDER returns the number of floats written, or
// a negative number if the buffer was too small; the loop then does not run and the list stays
// empty.
std::vector<std::array<float, 3>> FeedbackLineStarts(void (*draw)())
{
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<std::array<float, 3>> starts;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i]);
        EXPECT_TRUE(token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) << token;
        starts.push_back({buffer[i + 1], buffer[i + 2], buffer[i + 3]});
        // A line record is one token and two vertices of three coordinates, 7 floats in all. Only
        // the first vertex is kept, because in a closed loop the end of a line is the start of the
        // next.
        i += 7;
    }
    return starts;
}

TEST_F(PrimitivesTest, WireBoxDrawsSixFaceLoopsInOrder)
{
    // Unit box around (100, 100, 0) with a depth range mapping z = -1..1 to 0.505..0.495.
    const auto starts = FeedbackLineStarts([] { DrawWireBox(100, 100, 0, 2, 2, 2); });
    const float l = 99, h = 101, zl = 0.505f, zh = 0.495f;
    // Each row is one face, a loop of four lines, which makes 24 starts for the box.
    const std::vector<std::array<float, 3>> expected = {
        {l, h, zl}, {l, l, zl}, {h, l, zl}, {h, h, zl},
        {l, h, zh}, {l, l, zh}, {l, l, zl}, {l, h, zl},
        {l, l, zl}, {l, l, zh}, {h, l, zh}, {h, l, zl},
        {h, h, zl}, {h, l, zl}, {h, l, zh}, {h, h, zh},
        {l, h, zl}, {l, h, zh}, {h, h, zh}, {h, h, zl},
        {l, h, zh}, {l, l, zh}, {h, l, zh}, {h, h, zh},
    };
    // Stops the test on a wrong count, since the loop below would otherwise read past the end of
    // starts.
    ASSERT_EQ(starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(starts[i][axis], expected[i][axis], 1e-3) << "segment " << i << " axis " << axis;
}

} // namespace
