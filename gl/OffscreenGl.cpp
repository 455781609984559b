#include "OffscreenGl.h"

#include "SurfaceFormat.h"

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
    // Shared, it draws as the window it shares with does; on its own, with OpenGL 1.1 itself.
    const QSurfaceFormat format = shareWith ? QSurfaceFormat::defaultFormat() : DesktopSurfaceFormat();
    m_surface->setFormat(format);
    m_surface->create();
    m_context->setFormat(format);
    m_context->setShareContext(shareWith);
    if (!m_context->create())
        throw std::runtime_error("no OpenGL context (is a display available?)");
    makeCurrent();
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    // OpenGL ES's framebuffer textures are RGBA only; grab() leaves the alpha out.
    fboFormat.setInternalTextureFormat(m_context->isOpenGLES() ? GL_RGBA8 : GL_RGB8);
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
    if (!m_context->isOpenGLES())
        return m_fbo->toImage(true);
    // The colours as drawn, whatever alpha translucent parts left beside them.
    QImage picture = m_fbo->toImage(true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QRgb OffscreenGl::pixel(int x, int y)
{
    makeCurrent();
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return qRgb(rgba[0], rgba[1], rgba[2]);
}
