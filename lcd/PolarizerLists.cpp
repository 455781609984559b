/*
 * Records a filter plate as a display list of six quads, with slit coordinates on the two large
 * faces at x = -0.05 and x = 0.05. Both sides share one geometry and differ only in the texture
 * axis that carries the repeats, which is what crosses their slits. The caller owns the returned
 * list and has to delete it.
 */
#include "PolarizerLists.h"

namespace {

struct TexCoord {
    float s, t;
};

struct TexturedFace {
    TexCoord coords[4];  // in vertex order of both textured faces
};

TexturedFace TexturedFaceOf(PolarizerSide side, float repeats)
{
    const float r = repeats;
    if (side == PolarizerSide::Exit)
        return {{{0, 0}, {0, r}, {1, r}, {1, 0}}};
    // Vertices 0 and 1 are the top and bottom of one edge, so here s runs down the height, while
    // the exit side runs t down it.
    return {{{0, 0}, {r, 0}, {r, 1}, {0, 1}}};
}

void TexturedVertex(TexCoord coord, float x, float y, float z)
{
    glTexCoord2f(coord.s, coord.t);
    glVertex3f(x, y, z);
}

} // namespace

PolarizerSlab PolarizerSlabFor(bool fullSize)
{
    // Both sizes give one repeat per 2 units of height (6 / 3 and 2 / 1), so the slits keep their
    // spacing.
    return fullSize ? PolarizerSlab{6, 3} : PolarizerSlab{2, 1};
}

GLuint CompilePolarizerList(const PolarizerSlab &slab, PolarizerSide side)
{
    const float x = 0.05f;
    const float y = slab.height / 2;
    const TexturedFace face = TexturedFaceOf(side, slab.repeats);
    const TexCoord *tex = face.coords;
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // The narrow faces set no coordinates: they take whatever is current when the list runs.
    glBegin(GL_QUADS);
    glVertex3f(-x, y, -1);
    glVertex3f(-x, -y, -1);
    glVertex3f(x, -y, -1);
    glVertex3f(x, y, -1);

    TexturedVertex(tex[0], -x, y, 1);
    TexturedVertex(tex[1], -x, -y, 1);
    TexturedVertex(tex[2], -x, -y, -1);
    TexturedVertex(tex[3], -x, y, -1);

    glVertex3f(-x, -y, -1);
    glVertex3f(-x, -y, 1);
    glVertex3f(x, -y, 1);
    glVertex3f(x, -y, -1);

    TexturedVertex(tex[0], x, y, -1);
    TexturedVertex(tex[1], x, -y, -1);
    TexturedVertex(tex[2], x, -y, 1);
    TexturedVertex(tex[3], x, y, 1);

    glVertex3f(-x, y, -1);
    glVertex3f(-x, y, 1);
    glVertex3f(x, y, 1);
    glVertex3f(x, y, -1);

    glVertex3f(-x, y, 1);
    glVertex3f(-x, -y, 1);
    glVertex3f(x, -y, 1);
    glVertex3f(x, y, 1);
    glEnd();
    glEndList();
    return list;
}
