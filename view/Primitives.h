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
// How far right of DrawLabel's x its last glyph ends.
float LabelEnd(std::u16string_view text, float size);

// Labels of one size and colour at once, in one batch of quads: as DrawLabel draws each.
struct PlacedLabel {
    std::u16string text;
    float x, y;
};
void DrawLabels(const std::vector<PlacedLabel> &labels, GLuint texture, float z, float size, float red, float green,
                float blue);
