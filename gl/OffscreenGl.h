#pragma once

#include <QImage>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// A compatibility-profile context drawing into an offscreen framebuffer, current from
// construction on, for drawing a scene outside a window (tests, benchmarks, saved pictures).
// Needs a display (Xvfb when headless). Sharing with a window's context gives it that window's
// textures and display lists, and that window's kind of context.
class OffscreenGl {
public:
    explicit OffscreenGl(int width = 800, int height = 600, QOpenGLContext *shareWith = nullptr);
    ~OffscreenGl();

    void makeCurrent();
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The framebuffer as an image, top row first.
    QImage grab();
    // One pixel in GL window coordinates (origin bottom left), as 0..255 RGB.
    QRgb pixel(int x, int y);

private:
    bool MakeContextCurrent();

    int m_width;
    int m_height;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};
