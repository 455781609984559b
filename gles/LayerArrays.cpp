// The layer's vertex array: what glDrawArrays reads is taken as glVertex calls, so that it is
// drawn, and kept in a list, as any primitive is.
#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

void Layer::ClientArray(GLenum array, bool on)
{
    // Colour, texture coordinate and normal arrays: none is drawn from.
    if (array == GL_VERTEX_ARRAY)
        m_client.vertexArray = on;
}

void Layer::VertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer)
{
    if (type != GL_FLOAT || size < 2 || size > 4)
        return;
    m_client.vertexSize = size;
    m_client.vertexStride = stride ? stride : static_cast<GLsizei>(size * sizeof(GLfloat));
    m_client.vertices = static_cast<const GLfloat *>(pointer);
}

void Layer::DrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (!m_client.vertexArray || !m_client.vertices || first < 0 || count <= 0)
        return;
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_client.vertices);
    Begin(mode);
    for (GLsizei i = first; i < first + count; ++i) {
        const auto *v = reinterpret_cast<const GLfloat *>(bytes + static_cast<std::size_t>(i) * m_client.vertexStride);
        const GLint size = m_client.vertexSize;
        Vertex(v[0], v[1], size > 2 ? v[2] : 0, size > 3 ? v[3] : 1);
    }
    End();
}
