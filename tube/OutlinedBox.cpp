#include "OutlinedBox.h"

#include "Primitives.h"

#include <GL/gl.h>

void DrawOutlinedBox(float centreX, float centreY, float centreZ, float sizeX, float sizeY, float sizeZ)
{
    DrawSolidBox(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
    glColor4f(0.25f, 0.25f, 0.25f, 1);
    DrawWireBox(centreX, centreY, centreZ, sizeX, sizeY, sizeZ);
}
