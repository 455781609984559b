#pragma once

#include "PartMarks.h"
#include "TubeColour.h"
#include "TubeControls.h"
#include "TubeOptions.h"

#include <GL/glu.h>

// Where the beams bend: the middle of the deflection unit, on the axis.
inline constexpr float DeflectionCentreX = -1.625f;

// A point on the screen plane; x is 8 for a beam's end and 8.005 for a phosphor dot.
struct ScreenPoint {
    float y = 0;
    float z = 0;
};

// Scene units the landing point moves per track step at the reference anode voltage: 0.04 in the
// Braun tube; in the television tube one column (4/30) or one row (4/90) of the dot lattice.
double LandingStep(DeflectionAxis axis, bool braunTube);

// Where the Braun tube's beam lands for the track positions, moved out from the screen's middle by
// the anode voltage's deflection factor (DeflectionLaw.h).
ScreenPoint BraunLandingPoint(int horizontal, int vertical, double factor = 1);

// The television tube's three guns, in drawing order.
enum class Gun { Blue, Red, Green };

// The landing point of one gun on the delta-triad lattice; odd rows are shifted half a column.
// The factor moves the triad's centre; its three dots keep their places around it.
ScreenPoint TelevisionLandingPoint(Gun gun, int horizontal, int vertical, double factor = 1);

// The phosphor dot's colour for the colour tracks (0 to 100 each); blue runs three times as
// fast and relies on GL clamping it.
TubeColour DotColour(Gun gun, int colorR, int colorG, int colorB);
// The beam's colour while ColorElectronsCheck is ticked.
TubeColour ColouredBeamColour(Gun gun, int colorR, int colorG, int colorB);

// Everything drawn while the tube is on: the cloud and beam of the Braun tube, or the three
// guns' beams and dots. A beam the anode voltage bends beyond the screen ends on the glass, and
// its dot is not drawn; a track position beyond the tube kind's range (until the track's first
// move after a switch) lands where its formula says. Opaque, depth writes on; leaves the matrix and the texturing and
// blending switches as it found them.
void DrawElectronBeams(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks);
