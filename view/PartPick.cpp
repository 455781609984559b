#include "PartPick.h"

#include "FrameSetup.h"
#include "ModelScene.h"
#include "PartMarks.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Magenta: no scene draws it, and it shows on black and on white alike.
constexpr unsigned char HighlightRed = 235, HighlightGreen = 0, HighlightBlue = 220;

// Per row, whether any pixel within `radius` along the row is set: a dilation in one direction.
std::vector<bool> DilatedRows(const std::vector<bool> &set, int width, int height, int radius)
{
    std::vector<bool> dilated(set.size());
    std::vector<int> prefix(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            prefix[x + 1] = prefix[x] + (set[row + x] ? 1 : 0);
        for (int x = 0; x < width; ++x)
            dilated[row + x] = prefix[std::min(width, x + radius + 1)] > prefix[std::max(0, x - radius)];
    }
    return dilated;
}

std::vector<bool> Transposed(const std::vector<bool> &set, int width, int height)
{
    std::vector<bool> turned(set.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned[static_cast<std::size_t>(x) * height + y] = set[static_cast<std::size_t>(y) * width + x];
    return turned;
}

// The pixels not set that a path of such pixels joins to the edge of the picture: what lies
// outside the set, not in its holes.
std::vector<bool> Outside(const std::vector<bool> &set, int width, int height)
{
    std::vector<bool> outside(set.size());
    std::vector<std::size_t> open;
    const auto reach = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        if (!set[i] && !outside[i]) {
            outside[i] = true;
            open.push_back(i);
        }
    };
    for (int x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!open.empty()) {
        const int x = static_cast<int>(open.back() % width), y = static_cast<int>(open.back() / width);
        open.pop_back();
        if (x > 0)
            reach(x - 1, y);
        if (x + 1 < width)
            reach(x + 1, y);
        if (y > 0)
            reach(x, y - 1);
        if (y + 1 < height)
            reach(x, y + 1);
    }
    return outside;
}

} // namespace

std::vector<int> DrawPartIds(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QRect rectangle)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height());
    glClearColor(0, 0, 0, 0);
    BeginModelView(kind, pose);
    scene.Marks().BeginIdPass();
    scene.DrawScene();
    scene.Marks().EndIdPass();

    const std::size_t count = static_cast<std::size_t>(rectangle.width()) * rectangle.height();
    std::vector<unsigned char> rgb(count * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height(), GL_RGB, GL_UNSIGNED_BYTE,
                 rgb.data());
    glPopClientAttrib();
    glPopAttrib();

    std::vector<int> ids(count);
    for (std::size_t i = 0; i < count; ++i)
        ids[i] = PartOfIdColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return ids;
}

int PickPart(ModelScene &scene, DisplayKind kind, const ViewPose &pose, int x, int y)
{
    return DrawPartIds(scene, kind, pose, QRect(x, y, 1, 1)).front();
}

Highlight HighlightPixels(const std::vector<int> &ids, int width, int height, const std::vector<int> &highlighted,
                          int ringWidth)
{
    // By mark, offset by one for the unmarked: a look-up, not a search, for every pixel.
    std::vector<bool> lit(257);
    for (const int part : highlighted)
        if (part >= PartMarks::Unmarked && part < 256)
            lit[static_cast<std::size_t>(part + 1)] = true;
    const auto isLit = [&](int x, int y) { return lit[ids[static_cast<std::size_t>(y) * width + x] + 1]; };
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isLit(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    Highlight highlight;
    if (right < 0)
        return highlight;
    const QRect box(QPoint(std::max(0, left - ringWidth), std::max(0, bottom - ringWidth)),
                    QPoint(std::min(width - 1, right + ringWidth), std::min(height - 1, top + ringWidth)));
    const int w = box.width(), h = box.height();
    std::vector<bool> set(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set[static_cast<std::size_t>(y) * w + x] = isLit(x + box.x(), y + box.y());
    // Dilating rows, then (transposed) columns, reaches every pixel a square of the width around
    // a highlighted one covers. Holes (a mask's) stay clear: a ring around each would hide the part.
    const std::vector<bool> rows = DilatedRows(set, w, h, ringWidth);
    const std::vector<bool> grown = Transposed(DilatedRows(Transposed(rows, w, h), h, w, ringWidth), h, w);
    const std::vector<bool> outside = Outside(set, w, h);
    // The runs ending on the row below, by their left end: a run just as wide right above one
    // lengthens it, so that a ring's upright sides are a few tall rectangles, not one per row.
    std::vector<std::size_t> below(static_cast<std::size_t>(w), SIZE_MAX), here(below.size(), SIZE_MAX);
    for (int y = 0; y < h; ++y) {
        std::fill(here.begin(), here.end(), SIZE_MAX);
        for (int x = 0; x < w;) {
            const auto inRing = [&](int at) {
                const std::size_t i = static_cast<std::size_t>(y) * w + at;
                return grown[i] && outside[i];
            };
            if (!inRing(x)) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < w && inRing(x))
                ++x;
            const std::size_t under = below[static_cast<std::size_t>(from)];
            if (under != SIZE_MAX && highlight.runs[under].width() == x - from) {
                highlight.runs[under].setHeight(highlight.runs[under].height() + 1);
                here[static_cast<std::size_t>(from)] = under;
            } else {
                here[static_cast<std::size_t>(from)] = highlight.runs.size();
                highlight.runs.emplace_back(box.x() + from, box.y() + y, x - from, 1);
            }
        }
        std::swap(below, here);
    }
    return highlight;
}

namespace {

// The ring's runs as quads: cheapest while they are few.
void DrawRuns(const std::vector<QRect> &runs)
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor3f(HighlightRed / 255.0f, HighlightGreen / 255.0f, HighlightBlue / 255.0f);
    // One array of triangles in floats for all runs: what a GL ES layer can pass on as it is.
    std::vector<GLfloat> corners;
    corners.reserve(runs.size() * 12);
    for (const QRect &run : runs) {
        const auto x0 = static_cast<GLfloat>(run.x()), y0 = static_cast<GLfloat>(run.y());
        const auto x1 = x0 + static_cast<GLfloat>(run.width()), y1 = y0 + static_cast<GLfloat>(run.height());
        corners.insert(corners.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
    glPopClientAttrib();
}

// The ring as one picture of its box, its gaps dropped by the alpha test: a ring round a slanted
// part is a thousand runs, and as many thin quads cost llvmpipe more than the box's pixels.
void DrawBoxPicture(const std::vector<QRect> &runs, const QRect &box)
{
    constexpr std::array<unsigned char, 4> Ring{HighlightRed, HighlightGreen, HighlightBlue, 255};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(box.width()) * box.height() * Ring.size());
    for (const QRect &run : runs)
        for (int y = run.top(); y <= run.bottom(); ++y) {
            unsigned char *at = pixels.data() + (static_cast<std::size_t>(y - box.y()) * box.width() + (run.x() - box.x())) * Ring.size();
            for (int x = 0; x < run.width(); ++x, at += Ring.size())
                std::memcpy(at, Ring.data(), Ring.size());
        }
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    // Rows of four bytes a pixel need no alignment beyond the 4 every texture upload leaves.
    glRasterPos2f(static_cast<GLfloat>(box.x()), static_cast<GLfloat>(box.y()));
    glDrawPixels(box.width(), box.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace

void DrawHighlight(const Highlight &highlight, int width, int height)
{
    if (highlight.runs.empty())
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window pixels as coordinates: a quad from edge to edge fills exactly its pixels.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    QRect box;
    for (const QRect &run : highlight.runs)
        box |= run;
    // On llvmpipe a run costs about as much as 500 of the box's pixels (part_pick_bench).
    constexpr qsizetype PixelsPerRun = 500;
    if (highlight.runs.size() * PixelsPerRun > static_cast<qsizetype>(box.width()) * box.height())
        DrawBoxPicture(highlight.runs, box);
    else
        DrawRuns(highlight.runs);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
