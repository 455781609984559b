/*
 * Computes where the beams land and draws them in stages. DrawElectronBeams chooses the tube kind,
 * and beamProgress then adds one stage after another, the last being the deflected beam. Its
 * landing point comes from the track positions and the anode voltage's factor, and StopAtGlass may
 * cut the path short. The current GL colour is shared state that passes from one drawing step to
 * the next, so the order of colour changes matters.
 */
#include "ElectronBeams.h"

#include "BeamSegment.h"
#include "DeflectionLaw.h"
#include "TubeColours.h"
#include "TubeGlass.h"
#include "TubeParts.h"

#include <GL/gl.h>

#include <array>

namespace {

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

// The guns start on the opposite side of the axis from their dots, so the beams cross on the way.
// Blue goes from y = -0.1 to 4/180 above the triad's centre and meets the line to that centre
// after 0.1 / (0.1 + 4/180) = 9/11 of the path, at x = -1.625 + 9/11 * 9.625 = 6.25. Red and green
// cross there too, which is MaskX in MaskCloseUp.cpp. Changing a deflection offset here moves that
// crossing.
constexpr std::array<GunPath, 3> GunPaths{{
    {Gun::Blue, 0.02f, -0.7f, 0, -0.1f, 0},
    {Gun::Red, 0.03f, 0.6f, -0.75f, 0.1f, -0.1f},
    {Gun::Green, 0.03f, 0.6f, 0.75f, 0.1f, 0.1f},
}};

constexpr float DeflectedBeamWidth = 0.03f;

// Both limits are inclusive, and both axes must be in range. The limits depend on the tube kind,
// so a position valid for one kind can fail for the other.
bool WithinTubeRange(const TubeOptions &options)
{
    const TrackRange horizontal = DeflectionTrackRange(DeflectionAxis::Horizontal, options.braunTube);
    const TrackRange vertical = DeflectionTrackRange(DeflectionAxis::Vertical, options.braunTube);
    return options.horizontal >= horizontal.minimum && options.horizontal <= horizontal.maximum &&
           options.vertical >= vertical.minimum && options.vertical <= vertical.maximum;
}

// The deflected beam from the deflection centre towards its landing point, as far as the glass
// lets it go. Returns whether it reached the screen.
bool DrawDeflectedBeam(const TubeOptions &options, float fromY, float fromZ, const ScreenPoint &landing, float width)
{
    // The default end is the unclipped landing point with the stop at Screen. It stands when a
    // position is out of range, so the function then returns true even if the point lies beyond
    // the screen's edge.
    GlassHit end{BeamStop::Screen, ScreenX, landing.y, landing.z};
    if (WithinTubeRange(options))
        end = StopAtGlass(DeflectionCentreX, fromY, fromZ, landing.y, landing.z);
    DrawBeamSegment(DeflectionCentreX, fromY, fromZ, end.x, end.y, end.z, width);
    return end.stop == BeamStop::Screen;
}

void DrawBraunBeam(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    const int progress = options.beamProgress;
    SetColour3(TubeColours.whiteBeam.In(options.colours));
    glPushMatrix();
    glTranslatef(CathodeFrontX, 0, 0);
    // Turns the cylinder's own z axis onto +x, so the cloud reaches from -6.25 to -5.65, where the
    // straight beam begins.
    glRotatef(90, 0, 1, 0);
    marks.Mark(MarkOf(TubePart::ElectronCloud));
    if (progress > 0)
        gluCylinder(quadric, 0.87, 0.87, 0.6, 12, 1);
    glPopMatrix();
    marks.Mark(MarkOf(TubePart::ElectronBeam));
    // Each stage stays drawn when the next is added: 1 shows the cloud, 2 adds the straight beam
    // and 3 the deflected one.
    if (progress > 1)
        DrawBeamSegment(-5.65f, 0, 0, DeflectionCentreX, 0, 0, 0.1f);
    if (progress > 2) {
        const ScreenPoint landing = BraunLandingPoint(options.horizontal, options.vertical, DeflectionFactor(options));
        DrawDeflectedBeam(options, 0, 0, landing, 0.1f);
    }
}

// Leaves the colour at the white beam's, for the next gun's beam.
void DrawPhosphorDot(const TubeColour &colour, const ScreenPoint &centre, ColourScheme scheme, GLUquadric *quadric,
                     const PartMarks &marks)
{
    marks.Mark(MarkOf(TubePart::PhosphorDots));
    // The push and pop keep the dot's shift and turn away from the next gun's beam, which is drawn
    // in scene coordinates.
    glPushMatrix();
    SetColour3(colour);
    glTranslatef(DotX, centre.y, centre.z);
    glRotatef(90, 0, 1, 0);
    // The radius 1/45 equals the offset 4/180 that TelevisionLandingPoint gives each dot.
    gluDisk(quadric, 0, 1.0 / 45.0, 8, 1);
    SetColour3(TubeColours.whiteBeam.In(scheme));
    glPopMatrix();
}

void DrawTelevisionBeams(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks)
{
    const int progress = options.beamProgress;
    SetColour3(TubeColours.whiteBeam.In(options.colours));
    for (const GunPath &path : GunPaths) {
        // Without coloured electrons no colour is set here: the beam relies on the white set
        // before the loop and put back by DrawPhosphorDot.
        if (options.colorElectrons)
            SetColour3(ColouredBeamColour(path.gun, options.colorR, options.colorG, options.colorB));
        // Marked again for each gun, because the previous gun's dot was drawn under the
        // PhosphorDots mark.
        marks.Mark(MarkOf(TubePart::ElectronBeams));
        if (progress > 0)
            DrawBeamSegment(CathodeFrontX, path.cathodeY, path.cathodeZ, ConvergenceCoilX, path.cathodeY,
                            path.cathodeZ, path.gunWidth);
        if (progress > 1)
            DrawBeamSegment(ConvergenceCoilX, path.cathodeY, path.cathodeZ, DeflectionCentreX, path.deflectionY,
                            path.deflectionZ, path.gunWidth);
        if (progress > 2) {
            const ScreenPoint landing =
                TelevisionLandingPoint(path.gun, options.horizontal, options.vertical, DeflectionFactor(options));
            if (DrawDeflectedBeam(options, path.deflectionY, path.deflectionZ, landing, DeflectedBeamWidth))
                DrawPhosphorDot(DotColour(path.gun, options.colorR, options.colorG, options.colorB), landing,
                                options.colours, quadric, marks);
        }
    }
}

} // namespace

double LandingStep(DeflectionAxis axis, bool braunTube)
{
    // These steps repeat the coefficients of BraunLandingPoint and TelevisionLandingPoint.
    // FullScaleDrive builds on them, so they must change together or the measured deflection no
    // longer matches the drawn one.
    if (braunTube)
        return 4.0 / 100;
    return axis == DeflectionAxis::Horizontal ? 4.0 / 30 : 4.0 / 90;
}

ScreenPoint BraunLandingPoint(int horizontal, int vertical, double factor)
{
    // The screen's right is -z, hence the minus sign. Horizontal 50 and vertical 25 at factor 1
    // give y = 1, z = -2.
    return {static_cast<float>(4.0 * vertical / 100 * factor), static_cast<float>(-4.0 * horizontal / 100 * factor)};
}

ScreenPoint TelevisionLandingPoint(Gun gun, int horizontal, int vertical, double factor)
{
    // The two shifts differ by 1/60, half the column spacing of 1/30. A negative odd row leaves
    // remainder -1, which is not 0, so it is treated as odd too.
    const double rowShift = vertical % 2 == 0 ? 1.0 / 90 : -1.0 / 180;
    const double centreY = 4.0 * vertical / 90 * factor;
    const double centreZ = 4.0 * (-horizontal / 30.0 + rowShift) * factor;
    // Added after the factor, so the triad keeps its size at every anode voltage. For column 0,
    // row 1 and factor 1 the centre is y = 0.044, z = -0.022, and blue lands at y = 0.067 with the
    // same z.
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
    // Blue 40 gives 1.2, which GL draws as 1, so the dot is at full brightness from 34 upwards.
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
