#include "ElectronBeams.h"

#include "BeamSegment.h"
#include "TubeColours.h"
#include "TubeParts.h"

#include <GL/gl.h>

#include <array>

namespace {

constexpr float DeflectionCentreX = -1.625f;
constexpr float ScreenX = 8;
constexpr float DotX = 8.005f;  // just in front of the screen so the dot wins the depth test
constexpr float CathodeFrontX = -6.25f;
constexpr float ConvergenceCoilX = -4.5f;

// A gun's path up to the deflection centre: parallel to the axis from the cathode to the
// convergence coil, then converging.
struct GunPath {
    Gun gun;
    float gunWidth;  // of the first two stages
    float cathodeY, cathodeZ;
    float deflectionY, deflectionZ;
};

constexpr std::array<GunPath, 3> GunPaths{{
    {Gun::Blue, 0.02f, -0.7f, 0, -0.1f, 0},
    {Gun::Red, 0.03f, 0.6f, -0.75f, 0.1f, -0.1f},
    {Gun::Green, 0.03f, 0.6f, 0.75f, 0.1f, 0.1f},
}};

constexpr float DeflectedBeamWidth = 0.03f;

void DrawBraunBeam(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    const int progress = options.beamProgress;
    SetColour3(TubeColours.whiteBeam.In(options.colours));
    glPushMatrix();
    glTranslatef(CathodeFrontX, 0, 0);
    glRotatef(90, 0, 1, 0);
    marks.Mark(MarkOf(TubePart::ElectronCloud));
    if (progress > 0)
        gluCylinder(quadric, 0.87, 0.87, 0.6, 12, 1);
    glPopMatrix();
    marks.Mark(MarkOf(TubePart::ElectronBeam));
    if (progress > 1)
        DrawBeamSegment(-5.65f, 0, 0, DeflectionCentreX, 0, 0, 0.1f);
    if (progress > 2) {
        const ScreenPoint landing = BraunLandingPoint(options.horizontal, options.vertical);
        DrawBeamSegment(DeflectionCentreX, 0, 0, ScreenX, landing.y, landing.z, 0.1f);
    }
}

// Leaves the colour at the white beam's, for the next gun's beam.
void DrawPhosphorDot(const TubeColour &colour, const ScreenPoint &centre, ColourScheme scheme, GLUquadric *quadric,
                     const PartMarks &marks)
{
    marks.Mark(MarkOf(TubePart::PhosphorDots));
    glPushMatrix();
    SetColour3(colour);
    glTranslatef(DotX, centre.y, centre.z);
    glRotatef(90, 0, 1, 0);
    gluDisk(quadric, 0, 1.0 / 45.0, 8, 1);
    SetColour3(TubeColours.whiteBeam.In(scheme));
    glPopMatrix();
}

void DrawTelevisionBeams(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    const int progress = options.beamProgress;
    SetColour3(TubeColours.whiteBeam.In(options.colours));
    for (const GunPath &path : GunPaths) {
        if (options.colorElectrons)
            SetColour3(ColouredBeamColour(path.gun, options.colorR, options.colorG, options.colorB));
        marks.Mark(MarkOf(TubePart::ElectronBeams));
        if (progress > 0)
            DrawBeamSegment(CathodeFrontX, path.cathodeY, path.cathodeZ, ConvergenceCoilX, path.cathodeY,
                            path.cathodeZ, path.gunWidth);
        if (progress > 1)
            DrawBeamSegment(ConvergenceCoilX, path.cathodeY, path.cathodeZ, DeflectionCentreX, path.deflectionY,
                            path.deflectionZ, path.gunWidth);
        if (progress > 2) {
            const ScreenPoint landing = TelevisionLandingPoint(path.gun, options.horizontal, options.vertical);
            DrawBeamSegment(DeflectionCentreX, path.deflectionY, path.deflectionZ, ScreenX, landing.y, landing.z,
                            DeflectedBeamWidth);
            DrawPhosphorDot(DotColour(path.gun, options.colorR, options.colorG, options.colorB), landing,
                            options.colours, quadric, marks);
        }
    }
}

} // namespace

ScreenPoint BraunLandingPoint(int horizontal, int vertical)
{
    return {static_cast<float>(4.0 * vertical / 100), static_cast<float>(-4.0 * horizontal / 100)};
}

ScreenPoint TelevisionLandingPoint(Gun gun, int horizontal, int vertical)
{
    const double rowShift = vertical % 2 == 0 ? 1.0 / 90 : -1.0 / 180;
    const double centreY = 4.0 * vertical / 90;
    const double centreZ = 4.0 * (-horizontal / 30.0 + rowShift);
    const double offset = 4.0 / 180;
    double y = centreY;
    double z = centreZ;
    switch (gun) {
    case Gun::Blue: y += offset; break;
    case Gun::Red: y -= offset; z += offset; break;
    case Gun::Green: y -= offset; z -= offset; break;
    }
    return {static_cast<float>(y), static_cast<float>(z)};
}

TubeColour DotColour(Gun gun, int colorR, int colorG, int colorB)
{
    if (gun == Gun::Blue)
        return {0, 0, 0.03f * static_cast<float>(colorB), 1};
    return ColouredBeamColour(gun, colorR, colorG, colorB);
}

TubeColour ColouredBeamColour(Gun gun, int colorR, int colorG, int colorB)
{
    switch (gun) {
    case Gun::Blue: return {0, 0, 0.01f * static_cast<float>(colorB), 1};
    case Gun::Red: return {0.01f * static_cast<float>(colorR), 0, 0, 1};
    case Gun::Green: return {0, 0.01f * static_cast<float>(colorG), 0, 1};
    }
    return {};
}

void DrawElectronBeams(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    if (options.braunTube)
        DrawBraunBeam(options, quadric, marks);
    else
        DrawTelevisionBeams(options, quadric, marks);
}
