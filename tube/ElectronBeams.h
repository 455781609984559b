#pragma once

#include "PartMarks.h"
#include "TubeColour.h"
#include "TubeOptions.h"

#include <GL/glu.h>

// A point on the screen plane; x is 8 for a beam's end and 8.005 for a phosphor dot.
struct ScreenPoint {
    float y = 0;
    float z = 0;
};

// Where the Braun tube's beam lands for the track positions: 0.04 scene units per step.
ScreenPoint BraunLandingPoint(int horizontal, int vertical);

// The television tube's three guns, in drawing order.
enum class Gun { Blue, Red, Green };

// The landing point of one gun on the delta-triad lattice; odd rows are shifted half a column.
ScreenPoint TelevisionLandingPoint(Gun gun, int horizontal, int vertical);

// The phosphor dot's colour for the colour tracks (0 to 100 each); blue runs three times as
// fast and relies on GL clamping it.
TubeColour DotColour(Gun gun, int colorR, int colorG, int colorB);
// The beam's colour while ColorElectronsCheck is ticked.
TubeColour ColouredBeamColour(Gun gun, int colorR, int colorG, int colorB);

// Everything drawn while the tube is on: the cloud and beam of the Braun tube, or the three
// guns' beams and dots. Opaque, depth writes on; leaves the matrix and the texturing and
// blending switches as it found them.
void DrawElectronBeams(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks);
