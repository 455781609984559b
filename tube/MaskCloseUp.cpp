#include "MaskCloseUp.h"

#include "BeamSegment.h"
#include "ElectronBeams.h"
#include "OutlinedBox.h"
#include "TubeColours.h"
#include "TubeParts.h"

#include <GL/gl.h>

#include <array>

namespace {

// The model's distances along the axis, moved so that the hole is where the views turn about.
constexpr float MaskX = 6.25f, ScreenX = 8;
constexpr float HoleX = 0, DotX = ScreenX - MaskX - 0.01f, FromX = DeflectionCentreX - MaskX;

// Where each gun's beam leaves the deflection unit, across the axis (ElectronBeams' paths).
struct BeamStart {
    Gun gun;
    float y, z;
};
constexpr std::array<BeamStart, 3> BeamStarts{{{Gun::Blue, -0.1f, 0}, {Gun::Red, 0.1f, -0.1f}, {Gun::Green, 0.1f, 0.1f}}};

constexpr float HoleRadius = 0.01f * CrossStretch;
constexpr float MaskHalf = 3.2f, MaskThickness = 0.12f, ScreenHalf = 2.2f, ScreenNear = 0.6f;
constexpr float BeamWidth = 0.06f;

} // namespace

// The mask's half behind the cut (z < 0): the metal above, below and behind the hole.
void DrawCutMask(ColourScheme scheme)
{
    const SceneColour &metal = TubeColours.maskMetal.In(scheme);
    const float barHeight = MaskHalf - HoleRadius;
    for (const float side : {1.0f, -1.0f}) {
        SetColour4(metal);
        DrawOutlinedBox(scheme, HoleX, side * (HoleRadius + barHeight / 2), -MaskHalf / 2, MaskThickness, barHeight,
                        MaskHalf);
    }
    SetColour4(metal);
    DrawOutlinedBox(scheme, HoleX, 0, -(MaskHalf + HoleRadius) / 2, MaskThickness, 2 * HoleRadius,
                    MaskHalf - HoleRadius);
}

void DrawMaskCloseUp(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    marks.Mark(MarkOf(TubePart::ShadowMask));
    DrawCutMask(options.colours);

    SetColour4(TubeColours.closeUpScreen.In(options.colours));
    marks.Mark(MarkOf(TubePart::PhosphorScreen));
    // Cut like the mask, but far enough in front for the dots of a gun on the near side.
    DrawOutlinedBox(options.colours, DotX + 0.06f, 0, (ScreenNear - ScreenHalf) / 2, 0.1f, 2 * ScreenHalf,
                    ScreenHalf + ScreenNear);

    if (!options.powerOn || options.beamProgress < 3)
        return;
    for (const BeamStart &start : BeamStarts) {
        // Through the hole's middle, on in a straight line to the screen.
        const float fromY = start.y * CrossStretch, fromZ = start.z * CrossStretch;
        const float reach = (DotX - HoleX) / (HoleX - FromX);
        const float dotY = -fromY * reach, dotZ = -fromZ * reach;
        SetColour3(options.colorElectrons ? ColouredBeamColour(start.gun, options.colorR, options.colorG, options.colorB)
                                          : TubeColours.whiteBeam.In(options.colours));
        marks.Mark(MarkOf(TubePart::ElectronBeams));
        DrawBeamSegment(FromX, fromY, fromZ, DotX, dotY, dotZ, BeamWidth);
        SetColour3(DotColour(start.gun, options.colorR, options.colorG, options.colorB));
        marks.Mark(MarkOf(TubePart::PhosphorDots));
        glPushMatrix();
        glTranslatef(DotX, dotY, dotZ);
        glRotatef(-90, 0, 1, 0);
        gluDisk(quadric, 0, CrossStretch / 45, 16, 1);
        glPopMatrix();
    }
}
