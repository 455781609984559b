#pragma once

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// A compatibility-profile context drawing into an offscreen framebuffer of the given size, current
// from construction on. Needs a QGuiApplication and a display (Xvfb when headless).
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
};
