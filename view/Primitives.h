#pragma once

#include <GL/gl.h>

#include <string>
#include <string_view>
#include <vector>

// Immediate-mode building blocks of every scene. Boxes take their centre and full sizes.
void DrawSolidBox(float centreX, float centreY, float centreZ, float sizeX, float sizeY, float sizeZ);
void DrawWireBox(float centreX, float centreY, float centreZ, float sizeX, float sizeY, float sizeZ);

// Text from the 16 x 16 font atlas; glyphs advance by half their size. Leaves texturing and
// blending on, the atlas bound and depth writes on; the caller chooses the blend function.
void DrawLabel(std::u16string_view text, GLuint texture, float x, float y, float z, float size,
               float red, float green, float blue);
// The atlas's glyphs are 24 pixels in cells of 32: a label's font size is this share of its size.
inline constexpr float GlyphShareOfCell = 0.75f;
// While it lives, DrawLabel draws every label whose start is in the viewport at least this many
// pixels tall (its cell), larger than the scene asks where it must: a picture printed smaller than
// the window it shows keeps its captions readable. Labels grow downwards from their top, away from
// the part above them they name.
class SmallestLabel {
public:
    explicit SmallestLabel(float cellPixels);
    ~SmallestLabel();
    SmallestLabel(const SmallestLabel &) = delete;
    SmallestLabel &operator=(const SmallestLabel &) = delete;

private:
    float m_before;
};
// How far right of DrawLabel's x its last glyph ends.
float LabelEnd(std::u16string_view text, float size);

// Labels of one size and colour at once, in one batch of quads: as DrawLabel draws each.
struct PlacedLabel {
    std::u16string text;
    float x, y;
};
void DrawLabels(const std::vector<PlacedLabel> &labels, GLuint texture, float z, float size, float red, float green,
                float blue);
