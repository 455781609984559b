// The layer's display lists: each a list of calls kept in order.
#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

GLuint Layer::GenerateLists(GLsizei range)
{
    if (range <= 0)
        return 0;
    const GLuint first = m_lists->nextName;
    m_lists->nextName += static_cast<GLuint>(range);
    return first;
}

void Layer::NewList(GLuint list, GLenum mode)
{
    if (list == 0 || m_listMaking)
        return;
    m_lists->calls[list].clear();
    m_listMaking = list;
    m_listRunsToo = mode == GL_COMPILE_AND_EXECUTE;
    m_listColourKnown = false;
}

void Layer::EndList()
{
    m_listMaking = 0;
}

void Layer::CallList(GLuint list)
{
    Do([list](Layer &layer) {
        const auto found = layer.m_lists->calls.find(list);
        if (found == layer.m_lists->calls.end())
            return;
        // A copy: a call in the list may make or delete lists.
        const std::vector<std::function<void(Layer &)>> calls = found->second;
        for (const auto &call : calls)
            call(layer);
    });
}

void Layer::DeleteLists(GLuint list, GLsizei range)
{
    for (GLsizei i = 0; i < range; ++i)
        m_lists->calls.erase(list + static_cast<GLuint>(i));
}
