/*
 * Fills the box in the colour the caller has set and switches to grey only for the edges, so a
 * caller must set its colour again before the next box.
 */
#include "OutlinedBox.h"

#include "Primitives.h"
#include "TubeColours.h"

#include <GL/gl.h>

void DrawOutlinedBox(ColourScheme scheme, float centreX, float centreY, float centreZ, float sizeX, float sizeY,
                     float sizeZ)
{
    DrawSolidBox(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
    SetColour4(TubeColours.partOutline.In(scheme));
    DrawWireBox(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
}
