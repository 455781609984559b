/*
 * Builds an OpenGL context that needs no window and leaves its own framebuffer bound for drawing.
 */
#include "OffscreenContext.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <stdexcept>

OffscreenContext::OffscreenContext(int width, int height)
    : m_surface(std::make_unique<QOffscreenSurface>()), m_context(std::make_unique<QOpenGLContext>())
{
    m_surface->create();
    // The framebuffer below can only be made in a current context, so a failure stops here.
    if (!m_context->create() || !m_context->makeCurrent(m_surface.get()))
        throw std::runtime_error("no OpenGL context (is a display available?)");
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    // Opaque, like the model windows' surfaces.
    format.setInternalTextureFormat(GL_RGB8);
    m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    m_framebuffer->bind();
}

OffscreenContext::~OffscreenContext()
{
    // Another context may have become current since; the framebuffer must be deleted in its own.
    m_context->makeCurrent(m_surface.get());
    m_framebuffer.reset();
    m_context->doneCurrent();
}
