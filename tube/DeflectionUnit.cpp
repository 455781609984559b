/*
 * Draws the four boxes around the neck, tinted by the current deflection. DrawDeflectionUnit gets
 * the colours from DeflectionUnitColours and pairs them by index with DeflectionBoxes, so both
 * arrays must keep the order of DeflectionBox.
 */
#include "DeflectionUnit.h"

#include "OutlinedBox.h"

#include <GL/gl.h>

namespace {

struct BoxPlacement {
    float x, y, z, sizeX, sizeY, sizeZ;
};

constexpr std::array<BoxPlacement, 4> DeflectionBoxes{{
    {-1.625f, 1.25f, 0, 1, 0.2f, 1},
    {-1.625f, -1.25f, 0, 1, 0.2f, 1},
    {-1.625f, 0, 1.25f, 1, 1, 0.2f},
    {-1.625f, 0, -1.25f, 1, 1, 0.2f},
}};

// The electrode the beam bends towards turns blue and its partner yellow.
TubeColour ElectrodeColour(float shift)
{
    return {0.5f + shift, 0.5f + shift, 0.5f - shift, 1};
}

// Coils run from red to green through olive.
TubeColour CoilColour(float shift)
{
    return {0.5f + shift, 0.5f - shift, 0, 1};
}

} // namespace

std::array<TubeColour, 4> DeflectionUnitColours(int deflectionKind, int horizontal, int horizontalMax,
                                                 int vertical, int verticalMax)
{
    // The shifts stay within -0.5 to 0.5 as long as the positions stay within their maxima, which
    // must not be zero. Horizontal 50 of 100 gives 0.25.
    const float a = static_cast<float>(0.5 * horizontal / horizontalMax);
    const float b = static_cast<float>(0.5 * vertical / verticalMax);
    // Electrodes pull along their own axis, so the upper and lower pair follows the vertical
    // shift; coils deflect at right angles, so there it follows the horizontal one. With
    // electrodes and vertical at its maximum, the upper box is pure blue and the lower pure
    // yellow.
    if (deflectionKind == 0)
        return {ElectrodeColour(-b), ElectrodeColour(b), ElectrodeColour(a), ElectrodeColour(-a)};
    return {CoilColour(-a), CoilColour(a), CoilColour(-b), CoilColour(b)};
}

void DrawDeflectionUnit(ColourScheme scheme, int deflectionKind, int horizontal, int horizontalMax, int vertical,
                        int verticalMax)
{
    const auto colours = DeflectionUnitColours(deflectionKind, horizontal, horizontalMax, vertical, verticalMax);
    for (std::size_t i = 0; i < DeflectionBoxes.size(); ++i) {
        const BoxPlacement &box = DeflectionBoxes[i];
        const TubeColour &colour = colours[i];
        SetColour4(colour);
        DrawOutlinedBox(scheme, box.x, box.y, box.z, box.sizeX, box.sizeY, box.sizeZ);
    }
}
