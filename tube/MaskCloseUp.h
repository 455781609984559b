#pragma once

#include "PartMarks.h"
#include "TubeOptions.h"

#include <GL/glu.h>

// The colour tube's one mask hole, enlarged and cut through its middle: the three beams come in
// from their guns, cross in the hole and fan out, each to the dot of its own colour on the screen
// behind. Drawn instead of the whole tube while MaskCloseUpCheck is ticked. Along the axis it is
// the model's own distances from the deflection unit through the mask to the screen; across the
// beams everything is drawn CrossStretch times wider, or the fan would be too narrow to see.
inline constexpr float CrossStretch = 25;
void DrawMaskCloseUp(const TubeOptions &options, GLUquadric *quadric, const PartMarks &marks);
