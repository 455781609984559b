#include "PartPick.h"

#include "FrameSetup.h"
#include "ModelScene.h"
#include "PartMarks.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Magenta: no scene draws it, and it shows on black and on white alike.
constexpr unsigned char HighlightRed = 235, HighlightGreen = 0, HighlightBlue = 220;
constexpr unsigned char TintAlpha = 110;

// Per row, whether every pixel within `radius` along the row is set: an erosion in one direction.
std::vector<bool> ErodedRows(const std::vector<bool> &set, int width, int height, int radius)
{
    std::vector<bool> eroded(set.size());
    std::vector<int> prefix(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            prefix[x + 1] = prefix[x] + (set[row + x] ? 1 : 0);
        for (int x = 0; x < width; ++x) {
            const int from = x - radius, to = x + radius;
            // The picture's edge counts as not set, so parts cut by it are outlined there too.
            eroded[row + x] = from >= 0 && to < width && prefix[to + 1] - prefix[from] == to - from + 1;
        }
    }
    return eroded;
}

std::vector<bool> Transposed(const std::vector<bool> &set, int width, int height)
{
    std::vector<bool> turned(set.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned[static_cast<std::size_t>(x) * height + y] = set[static_cast<std::size_t>(y) * width + x];
    return turned;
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
                          int outlineWidth)
{
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (std::find(highlighted.begin(), highlighted.end(), ids[static_cast<std::size_t>(y) * width + x]) !=
                highlighted.end()) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    Highlight highlight;
    if (right < 0)
        return highlight;
    highlight.box = QRect(QPoint(left, bottom), QPoint(right, top));
    const int w = highlight.box.width(), h = highlight.box.height();
    std::vector<bool> set(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set[static_cast<std::size_t>(y) * w + x] =
                std::find(highlighted.begin(), highlighted.end(),
                          ids[static_cast<std::size_t>(y + bottom) * width + x + left]) != highlighted.end();
    // Eroding rows, then (transposed) columns, leaves the pixels a square of the width fits around;
    // nothing beyond the box is highlighted, so its edge counts as the picture's.
    const std::vector<bool> rows = ErodedRows(set, w, h, outlineWidth);
    const std::vector<bool> inner = Transposed(ErodedRows(Transposed(rows, w, h), h, w, outlineWidth), h, w);
    highlight.pixels.assign(set.size(), HighlightPixel::None);
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i])
            highlight.pixels[i] = inner[i] ? HighlightPixel::Tint : HighlightPixel::Outline;
    return highlight;
}

void DrawHighlight(const Highlight &highlight, int width, int height)
{
    if (highlight.box.isEmpty())
        return;
    const std::vector<HighlightPixel> &pixels = highlight.pixels;
    std::vector<unsigned char> rgba(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == HighlightPixel::None)
            continue;
        rgba[4 * i] = HighlightRed;
        rgba[4 * i + 1] = HighlightGreen;
        rgba[4 * i + 2] = HighlightBlue;
        rgba[4 * i + 3] = pixels[i] == HighlightPixel::Outline ? 255 : TintAlpha;
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window pixels as coordinates: the raster position lands on the box's corner.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2f(static_cast<float>(highlight.box.x()) + 0.25f, static_cast<float>(highlight.box.y()) + 0.25f);
    glDrawPixels(highlight.box.width(), highlight.box.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopClientAttrib();
    glPopAttrib();
}
