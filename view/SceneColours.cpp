/*
 * Hands scheme-dependent colours and blend factors to OpenGL and measures the contrast between two
 * colours. BeginCaptions and LabelColour must be given the same scheme, because the blend and the
 * converted ink only produce the wanted colour together.
 */
#include "SceneColours.h"

#include <algorithm>
#include <cmath>

void SetColour3(const SceneColour &colour)
{
    glColor3f(colour.red, colour.green, colour.blue);
}

void SetColour4(const SceneColour &colour)
{
    glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
}

void SetBlend(const BlendFactors &blend)
{
    glBlendFunc(blend.source, blend.destination);
}

namespace {

constexpr SchemeBlend CaptionBlend{{GL_ONE, GL_ONE_MINUS_SRC_COLOR}, {GL_ZERO, GL_ONE_MINUS_SRC_COLOR}};

double Linear(float component)
{
    const double c = component;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

void BeginCaptions(ColourScheme scheme)
{
    SetBlend(CaptionBlend.In(scheme));
}

SceneColour LabelColour(ColourScheme scheme, const SceneColour &ink)
{
    if (scheme == ColourScheme::Normal)
        return ink;
    // On white the blend leaves 1 - source: ink 0.2 is handed over as 0.8, and a fully lit glyph
    // leaves 0.2.
    return {1 - ink.red, 1 - ink.green, 1 - ink.blue, ink.alpha};
}

double RelativeLuminance(const SceneColour &colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(const SceneColour &a, const SceneColour &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
