#include "StandIns.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CellGrid.h"

namespace {

// Cells behind one another in a side picture: the nearest four carry all the light a deeper row
// lets through, to under a step of colour.
constexpr int PileDepth = 4;
// Picture sizes, texels across one cell.
constexpr int SmallestPicture = 8;
constexpr int LargestPicture = 512;
// Keeps a box's faces off the faces of neighbouring cells drawn one by one.
constexpr float Inset = 0.02f;

struct Axis {
    int index;   // 0 x, 1 y, 2 z
    float sign;
};

// A face of a box, seen from outside: its normal, and the picture's right and up directions.
struct Face {
    Axis normal, right, up;
};

constexpr Face Faces[6] = {
    {{0, 1}, {2, -1}, {1, 1}},  // +x
    {{0, -1}, {2, 1}, {1, 1}},  // -x
    {{1, 1}, {0, 1}, {2, -1}},  // +y
    {{1, -1}, {0, 1}, {2, 1}},  // -y
    {{2, 1}, {0, 1}, {1, 1}},   // +z
    {{2, -1}, {0, -1}, {1, 1}}, // -z
};

struct Extent {
    float centre, half;
};

// Where one cell's picture lies along each axis, for a cell at the origin.
std::array<Extent, 3> CellExtents(const CellBounds &b)
{
    return {Extent{0, 3}, Extent{(b.yMin + b.yMax) / 2, (b.yMax - b.yMin) / 2}, Extent{0, 3}};
}

} // namespace

StandIns::StandIns(PictureDrawer drawPicture) : m_drawPicture(std::move(drawPicture)) {}

int StandIns::LevelOf(double cellPixels)
{
    if (!(cellPixels < LargestPicture))
        return 18;
    return std::clamp(static_cast<int>(std::floor(2 * std::log2(std::max(cellPixels, 0.5)))), -2, 18);
}

void StandIns::Release()
{
    for (const auto &[level, pictures] : m_pictures)
        glDeleteTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
    m_pictures.clear();
}

const StandIns::Pictures &StandIns::PicturesFor(const PlasmaOptions &options, int level)
{
    const std::tuple<int, bool, bool, ColourScheme> shown{options.translateLayers, options.hideRibs,
                                                          options.showCaptions, options.colours};
    if (shown != m_pictureOptions) {
        Release();
        m_pictureOptions = shown;
    }
    auto found = m_pictures.find(level);
    if (found == m_pictures.end())
        found = m_pictures.emplace(level, Render(options, level)).first;
    return found->second;
}

StandIns::Pictures StandIns::Render(const PlasmaOptions &options, int level)
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Cells of this level are about this many pixels across; the picture has a power-of-two
    // size near it, its outlines widened or narrowed to keep their share of the cell.
    const double cellPixels = std::pow(2.0, (level + 0.5) / 2);
    int size = SmallestPicture;
    while (size < cellPixels && size < LargestPicture && size * 2 <= std::min(viewport[2], viewport[3]))
        size *= 2;
    const float lineScale = static_cast<float>(size / cellPixels);

    const GLboolean blending = glIsEnabled(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport[0], viewport[1], size, size);
    glScissor(viewport[0], viewport[1], size, size);

    const CellBounds bounds = PlasmaCellBounds(options.translateLayers);
    const std::array<Extent, 3> extents = CellExtents(bounds);
    std::vector<unsigned char> texels(static_cast<size_t>(size) * size * 3);
    Pictures pictures{};
    glGenTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
    for (size_t k = 0; k < pictures.size(); ++k) {
        const Face &face = Faces[k];
        // A row of cells running away from the viewer along the normal, the nearest at the origin
        // of the picture; the grid's own loop order decides which is drawn last.
        PlasmaOptions pile = options;
        pile.pixelsX = face.normal.index == 0 ? PileDepth : 1;
        pile.pixelsY = face.normal.index == 2 ? PileDepth : 1;
        const int depth = face.normal.index == 1 ? 1 : PileDepth;
        const float nearestOffset = face.normal.sign * 3.0f * static_cast<float>(depth - 1);

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const Extent across = extents[face.right.index];
        const Extent upward = extents[face.up.index];
        // Far enough out that nothing of the nearest cell, captions included, meets the near plane.
        const double distance = 20;
        glOrtho(-across.half, across.half, -upward.half, upward.half, 1, distance + 6.0 * depth + 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        double centre[3] = {0, 0, 0};
        centre[face.up.index] = upward.centre;
        centre[face.right.index] = across.centre;
        double eye[3] = {centre[0], centre[1], centre[2]};
        eye[face.normal.index] += face.normal.sign * distance;
        double up[3] = {0, 0, 0};
        up[face.up.index] = face.up.sign;
        gluLookAt(eye[0], eye[1], eye[2], centre[0], centre[1], centre[2], up[0], up[1], up[2]);
        float shift[3] = {0, 0, 0};
        shift[face.normal.index] = -nearestOffset;
        glTranslatef(shift[0], shift[1], shift[2]);
        m_drawPicture(pile, lineScale);

        glReadPixels(viewport[0], viewport[1], size, size, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, pictures[k]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, size, size, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    }
    // Leave the corner as the frame's clear left it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glPopClientAttrib();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (!blending)
        glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    return pictures;
}

void StandIns::Draw(const std::vector<StandIn> &blocks, const PlasmaOptions &options)
{
    if (blocks.empty())
        return;
    // Every picture first: making one draws into the framebuffer's corner.
    std::vector<const Pictures *> pictures;
    for (const StandIn &block : blocks)
        pictures.push_back(&PicturesFor(options, LevelOf(block.cellPixels)));

    const CellBounds bounds = PlasmaCellBounds(options.translateLayers);
    const std::array<Extent, 3> extents = CellExtents(bounds);
    // Any cell's centre serves as the pictures' origin: they repeat from cell to cell.
    const float reference[3] = {CellOffset(0, options.pixelsX), 0, CellOffset(0, options.pixelsY)};
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const CellBlock &cells = blocks[b].cells;
        const float low[3] = {CellOffset(cells.firstColumn, options.pixelsX) - 3 + Inset, bounds.yMin + Inset,
                              CellOffset(cells.firstRow, options.pixelsY) - 3 + Inset};
        const float high[3] = {CellOffset(cells.lastColumn, options.pixelsX) + 3 - Inset, bounds.yMax - Inset,
                               CellOffset(cells.lastRow, options.pixelsY) + 3 - Inset};
        for (size_t k = 0; k < 6; ++k) {
            const Face &face = Faces[k];
            glBindTexture(GL_TEXTURE_2D, (*pictures[b])[k]);
            const auto coordinate = [&](const Axis &axis, const float *p) {
                const Extent e = extents[axis.index];
                const float origin = reference[axis.index] + e.centre - axis.sign * e.half;
                return axis.sign * (p[axis.index] - origin) / (2 * e.half);
            };
            glBegin(GL_QUADS);
            for (const auto [r, u] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}}) {
                float p[3];
                p[face.normal.index] = face.normal.sign > 0 ? high[face.normal.index] : low[face.normal.index];
                p[face.right.index] = r ? high[face.right.index] : low[face.right.index];
                p[face.up.index] = u ? high[face.up.index] : low[face.up.index];
                glTexCoord2f(coordinate(face.right, p), coordinate(face.up, p));
                glVertex3fv(p);
            }
            glEnd();
        }
    }
    glDisable(GL_TEXTURE_2D);
}
