#include "OffscreenGl.h"

#include <GL/gl.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <stdexcept>
#include <string>

OffscreenGl::OffscreenGl(int width, int height, QOpenGLContext *shareWith)
    : m_width(width), m_height(height), m_surface(std::make_unique<QOffscreenSurface>()),
      m_context(std::make_unique<QOpenGLContext>())
{
    m_surface->create();
    m_context->setShareContext(shareWith);
    if (!m_context->create())
        throw std::runtime_error("no OpenGL context (is a display available?)");
    makeCurrent();
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    fboFormat.setInternalTextureFormat(GL_RGB8);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
    if (!m_fbo->isValid())
        throw std::runtime_error("no offscreen framebuffer of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    m_fbo->bind();
    glViewport(0, 0, width, height);
}

OffscreenGl::~OffscreenGl()
{
    // Without the context current the framebuffer goes with the context; a destructor must not throw.
    if (MakeContextCurrent()) {
        m_fbo.reset();
        m_context->doneCurrent();
    }
}

bool OffscreenGl::MakeContextCurrent()
{
    if (!m_context->makeCurrent(m_surface.get()))
        return false;
    if (m_fbo)
        m_fbo->bind();
    return true;
}

void OffscreenGl::makeCurrent()
{
    if (!MakeContextCurrent())
        throw std::runtime_error("cannot make the offscreen context current");
}

QImage OffscreenGl::grab()
{
    makeCurrent();
    glFinish();
    return m_fbo->toImage(true);
}

QRgb OffscreenGl::pixel(int x, int y)
{
    makeCurrent();
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return qRgb(rgba[0], rgba[1], rgba[2]);
}
