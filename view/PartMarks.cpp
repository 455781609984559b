#include "PartMarks.h"

#include <GL/gl.h>

namespace {

// Nibble n as n + 1 steps of 15, so that id 0 is not black.
unsigned char Encoded(int nibble)
{
    return static_cast<unsigned char>((nibble + 1) * 15);
}

int Decoded(unsigned char channel)
{
    return (channel + 7) / 15 - 1;
}

} // namespace

IdColour IdColourOf(int part)
{
    return {Encoded(part & 15), Encoded((part >> 4) & 15)};
}

int PartOfIdColour(unsigned char red, unsigned char green, unsigned char blue)
{
    if (blue != 0 || red < 8 || green < 8)
        return PartMarks::Unmarked;
    return Decoded(red) | (Decoded(green) << 4);
}

void PartMarks::BeginIdPass()
{
    m_idPass = true;
    // Linear fog whose factor is below 0 at any distance the scenes reach: every fragment takes
    // the fog colour alone, whatever colour or texture the scene gives it.
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 2e9f);
    glFogf(GL_FOG_END, 1e9f);
    glDisable(GL_DITHER);
    glDisable(GL_LIGHTING);
    MarkId(Unmarked);
}

void PartMarks::EndIdPass()
{
    m_idPass = false;
    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glDepthRange(0, 1);
    glDepthFunc(GL_LESS);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void PartMarks::MarkId(int part, Holes holes) const
{
    m_part = part;
    m_holes = holes;
    glDisable(GL_BLEND);
    if (holes == Holes::ByTextureAlpha) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
    if (part == Unmarked) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Translucent fragments all land on the far plane, where only a pixel no opaque part wrote
    // lets them through.
    GLboolean writesDepth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    if (writesDepth) {
        glDepthRange(0, 1);
        glDepthFunc(GL_LESS);
    } else {
        glDepthRange(1, 1);
        glDepthFunc(GL_LEQUAL);
    }
    const IdColour id = IdColourOf(part);
    const GLfloat colour[4] = {id.red / 255.0f, id.green / 255.0f, 0, 1};
    glFogfv(GL_FOG_COLOR, colour);
}

PartMarks::Pause::Pause(PartMarks &marks)
    : m_marks(marks), m_wasIdPass(marks.m_idPass), m_part(marks.m_part), m_holes(marks.m_holes)
{
    if (!m_wasIdPass)
        return;
    m_marks.EndIdPass();
    m_wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, m_scissorBox);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DITHER);
}

PartMarks::Pause::~Pause()
{
    if (!m_wasIdPass)
        return;
    glScissor(m_scissorBox[0], m_scissorBox[1], m_scissorBox[2], m_scissorBox[3]);
    if (m_wasScissored)
        glEnable(GL_SCISSOR_TEST);
    m_marks.BeginIdPass();
    m_marks.MarkId(m_part, m_holes);
}
