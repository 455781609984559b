/*
 * Draws boxes and text labels in immediate-mode OpenGL under the caller's matrices. Boxes are
 * turned from a centre and sizes into corner coordinates, then sent face by face. Labels switch on
 * blending and a glyph atlas, send one textured quad per UTF-16 code unit and put depth writes
 * back on. A minimum label size, shared through one variable and set for the lifetime of a
 * SmallestLabel, makes DrawLabel enlarge text that would come out too small; DrawLabels does not
 * consult it.
 */
#include "Primitives.h"

#include <array>
#include <cmath>

namespace {

struct BoxCorners {
    float xl, xh, yl, yh, zl, zh;
};

BoxCorners CornersOf(float cx, float cy, float cz, float sx, float sy, float sz)
{
    // Sizes are full extents: centre 1 with size 4 spans -1 to 3.
    return {cx - sx / 2, cx + sx / 2, cy - sy / 2, cy + sy / 2, cz - sz / 2, cz + sz / 2};
}

} // namespace

void DrawSolidBox(float centreX, float centreY, float centreZ, float sizeX, float sizeY, float sizeZ)
{
    const auto [xl, xh, yl, yh, zl, zh] = CornersOf(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
    // The four faces parallel to Z as one strip: x = xl, y = yl, x = xh, y = yh.
    glBegin(GL_QUAD_STRIP);
    glVertex3f(xl, yh, zl);
    glVertex3f(xl, yh, zh);
    glVertex3f(xl, yl, zl);
    glVertex3f(xl, yl, zh);
    glVertex3f(xh, yl, zl);
    glVertex3f(xh, yl, zh);
    glVertex3f(xh, yh, zl);
    glVertex3f(xh, yh, zh);
    // The first pair again, which closes the strip with the y = yh face.
    glVertex3f(xl, yh, zl);
    glVertex3f(xl, yh, zh);
    glEnd();
    // The two ends across Z, which the strip leaves open.
    glBegin(GL_QUADS);
    glVertex3f(xl, yh, zl);
    glVertex3f(xl, yl, zl);
    glVertex3f(xh, yl, zl);
    glVertex3f(xh, yh, zl);
    glVertex3f(xl, yh, zh);
    glVertex3f(xl, yl, zh);
    glVertex3f(xh, yl, zh);
    glVertex3f(xh, yh, zh);
    glEnd();
}

void DrawWireBox(float centreX, float centreY, float centreZ, float sizeX, float sizeY, float sizeZ)
{
    const auto [xl, xh, yl, yh, zl, zh] = CornersOf(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
    const float faces[6][4][3] = {
        {{xl, yh, zl}, {xl, yl, zl}, {xh, yl, zl}, {xh, yh, zl}},
        {{xl, yh, zh}, {xl, yl, zh}, {xl, yl, zl}, {xl, yh, zl}},
        {{xl, yl, zl}, {xl, yl, zh}, {xh, yl, zh}, {xh, yl, zl}},
        {{xh, yh, zl}, {xh, yl, zl}, {xh, yl, zh}, {xh, yh, zh}},
        {{xl, yh, zl}, {xl, yh, zh}, {xh, yh, zh}, {xh, yh, zl}},
        {{xl, yh, zh}, {xl, yl, zh}, {xh, yl, zh}, {xh, yh, zh}},
    };
    // Each face is its own loop, so every edge, shared by two faces, is drawn twice.
    for (const auto &face : faces) {
        glBegin(GL_LINE_LOOP);
        for (const auto &vertex : face)
            glVertex3fv(vertex);
        glEnd();
    }
}

namespace {

// One glyph's textured quad, inside glBegin(GL_QUADS): the glyph in the 16 x 16 atlas, its cell
// from (left, bottom) to size beyond.
void GlyphQuad(char16_t codeUnit, float left, float bottom, float z, float size)
{
    // The code unit is the atlas cell, counted row by row: 65 is column 1, row 4, so s0 = 0.0625
    // and t0 = 0.25.
    const int k = codeUnit;
    const float s0 = static_cast<float>(k % 16) / 16.0f;
    const float s1 = s0 + 1.0f / 16.0f;
    const float t0 = static_cast<float>(k / 16) / 16.0f;
    const float t1 = t0 + 1.0f / 16.0f;
    const float right = left + size;
    const float top = bottom + size;
    // t grows downwards in the atlas, so the quad's bottom edge takes t1.
    glTexCoord2f(s0, t1);
    glVertex3f(left, bottom, z);
    glTexCoord2f(s1, t1);
    glVertex3f(right, bottom, z);
    glTexCoord2f(s1, t0);
    glVertex3f(right, top, z);
    glTexCoord2f(s0, t0);
    glVertex3f(left, top, z);
}

void BeginLabels(GLuint texture)
{
    // Without depth writes, the see-through parts of one glyph's quad cannot hide the overlapping
    // quad of the next. The blend function is whichever is current.
    glDepthMask(GL_FALSE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Texturing, blending and the bound texture stay as BeginLabels set them; what is drawn next must
// choose its own.
void EndLabels()
{
    glPixelTransferf(GL_RED_BIAS, 0);
    glPixelTransferf(GL_GREEN_BIAS, 0);
    glPixelTransferf(GL_BLUE_BIAS, 0);
    glDepthMask(GL_TRUE);
}

// Where a label's glyph at this position (1 for the first) starts.
float GlyphLeft(float x, int position, float size)
{
    // Glyphs advance by half a cell, so neighbouring cells overlap: with x = 0 and size 2 they
    // start at 1, 2, 3.
    return x + static_cast<float>(position) * size / 2.0f;
}

// The least height of a glyph cell in pixels; 0 sets no minimum.
float SmallestLabelPixels = 0;

// The pixels on screen from a point to the point size above it, as the current matrices place
// them; 0 when the point lies outside the viewport or behind the eye.
float ProjectedHeight(float x, float y, float z, float size)
{
    std::array<double, 16> projection{}, modelView{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const auto window = [&](double px, double py, double pz, double &wx, double &wy) {
        const double in[4] = {px, py, pz, 1};
        double eye[4] = {}, clip[4] = {};
        // OpenGL hands matrices over column by column, so row r of column k is element k * 4 + r.
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                eye[row] += modelView[static_cast<std::size_t>(k * 4 + row)] * in[k];
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                clip[row] += projection[static_cast<std::size_t>(k * 4 + row)] * eye[k];
        if (clip[3] <= 0)
            return false;
        // The viewport's origin is left out, as only the difference of two points is used.
        wx = (clip[0] / clip[3] + 1) / 2 * viewport[2];
        wy = (clip[1] / clip[3] + 1) / 2 * viewport[3];
        return std::abs(clip[0] / clip[3]) <= 1 && std::abs(clip[1] / clip[3]) <= 1;
    };
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!window(x, y, z, x0, y0))
        return 0;
    // The result is ignored on purpose: the upper point may lie off the viewport and still give a
    // height.
    window(x, y + size, z, x1, y1);
    return static_cast<float>(std::hypot(x1 - x0, y1 - y0));
}

} // namespace

// Keeps the earlier minimum for the destructor, so that these objects can be nested, the innermost
// one deciding.
SmallestLabel::SmallestLabel(float cellPixels) : m_before(SmallestLabelPixels)
{
    SmallestLabelPixels = cellPixels;
}

SmallestLabel::~SmallestLabel()
{
    SmallestLabelPixels = m_before;
}

void DrawLabel(std::u16string_view text, GLuint texture, float x, float y, float z, float size,
               float red, float green, float blue)
{
    if (SmallestLabelPixels > 0) {
        const float pixels = ProjectedHeight(x, y, z, size);
        // A height of 0 means the point is out of view, where no ratio can be formed; the size
        // then stays.
        if (pixels > 0 && pixels < SmallestLabelPixels) {
            const float grown = size * SmallestLabelPixels / pixels;
            // Moves the bottom down by what the cell gains, so its top edge stays put: size 1 at 6
            // pixels with a minimum of 12 grows to 2, and y drops by 1.
            y -= grown - size;
            size = grown;
        }
    }
    BeginLabels(texture);
    int position = 0;
    for (const char16_t codeUnit : text) {
        ++position;
        glColor3f(red, green, blue);
        glBegin(GL_QUADS);
        GlyphQuad(codeUnit, GlyphLeft(x, position, size), y, z, size);
        glEnd();
    }
    EndLabels();
}

// The right edge of the last glyph's cell for a label at x = 0: three glyphs of size 2 end at 3 +
// 2 = 5. Enlargement by a minimum size is not included.
float LabelEnd(std::u16string_view text, float size)
{
    return GlyphLeft(0, static_cast<int>(text.size()), size) + size;
}

void DrawLabels(const std::vector<PlacedLabel> &labels, GLuint texture, float z, float size, float red, float green,
                float blue)
{
    BeginLabels(texture);
    glColor3f(red, green, blue);
    // One batch for all the labels, which is why they share texture, colour, depth and size.
    glBegin(GL_QUADS);
    for (const PlacedLabel &label : labels) {
        int position = 0;
        for (const char16_t codeUnit : label.text)
            GlyphQuad(codeUnit, GlyphLeft(label.x, ++position, size), label.y, z, size);
    }
    glEnd();
    EndLabels();
}
