/*
 * Draws the four side faces between two equal squares, one centred on each end point.
 */
#include "BeamSegment.h"

#include <GL/gl.h>

void DrawBeamSegment(float x1, float y1, float z1, float x2, float y2, float z2, float width)
{
    const float d = width / 2;
    // The first corner is repeated to close the strip: five vertex pairs give four faces.
    const float corners[5][2] = {{d, d}, {d, -d}, {-d, -d}, {-d, d}, {d, d}};
    glBegin(GL_QUAD_STRIP);
    for (const auto &[dy, dz] : corners) {
        glVertex3f(x1, y1 + dy, z1 + dz);
        glVertex3f(x2, y2 + dy, z2 + dz);
    }
    glEnd();
}
