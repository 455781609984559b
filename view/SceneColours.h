#pragma once

#include <GL/gl.h>

// Normal: the models on black, as they were drawn for a dark screen. Projector: on white, for a
// lit room where a projector cannot show black and faint parts vanish.
enum class ColourScheme { Normal, Projector };

// A colour as glColor takes it, components 0 to 1.
struct SceneColour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    bool operator==(const SceneColour &) const = default;
};

// One row of a scene's colour table: what a part gets in each scheme.
struct SchemeColour {
    SceneColour normal;
    SceneColour projector;

    const SceneColour &In(ColourScheme scheme) const { return scheme == ColourScheme::Projector ? projector : normal; }
};

struct BlendFactors {
    GLenum source;
    GLenum destination;
};

// A blend function that adds light on black may add nothing on white.
struct SchemeBlend {
    BlendFactors normal;
    BlendFactors projector;

    const BlendFactors &In(ColourScheme scheme) const { return scheme == ColourScheme::Projector ? projector : normal; }
};

// The call each scene made before it had a table keeps its form: glColor3f or glColor4f.
void SetColour3(const SceneColour &colour);
void SetColour4(const SceneColour &colour);
void SetBlend(const BlendFactors &blend);

// Captions: the font's glyphs are light on black. On black a glyph adds its label colour
// (ONE, ONE_MINUS_SRC_COLOR); on white it takes away the complement of its ink
// (ZERO, ONE_MINUS_SRC_COLOR), so that it prints in the ink's colour.
void BeginCaptions(ColourScheme scheme);
// The colour to hand DrawLabel for a caption that should read in this ink.
SceneColour LabelColour(ColourScheme scheme, const SceneColour &ink);

// WCAG's relative luminance and contrast ratio (1 to 21), for colours 0 to 1 in sRGB.
double RelativeLuminance(const SceneColour &colour);
double ContrastRatio(const SceneColour &a, const SceneColour &b);
