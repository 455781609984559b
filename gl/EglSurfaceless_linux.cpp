/*
 * Brings up EGL by hand: display, config, pbuffer, API and context, each needing the ones before
 * it, then makes the context current. Once the display is initialised, a step that fails throws
 * with EGL's error code, and what was made so far is undone by Release, which the destructor also
 * uses. Grab reads the pbuffer back into memory and turns it the right way up.
 */
#include "EglSurfaceless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const char *what)
{
    // Even a 32-bit code, ten characters and the closing null, fits. eglGetError also clears the
    // error, so it is asked once: a failed allocation reads 0x3003.
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    throw std::runtime_error(std::string("surfaceless EGL: ") + what + " (error " + code + ")");
}

} // namespace

EglSurfaceless::EglSurfaceless(QSize size, EglApi api) : m_size(size)
{
    // Asked without a display, EGL lists the extensions of the library itself; one too old for
    // that returns null, which counts as not having the platform.
    const char *extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos)
        throw std::runtime_error("surfaceless EGL: the EGL library has no surfaceless platform");
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        throw std::runtime_error("surfaceless EGL: no eglGetPlatformDisplayEXT");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        Fail("no display");
    // Kept only once initialised, so a non-null m_display means there is something for Release to
    // terminate.
    m_display = display;
    // A constructor that throws never gets its destructor run, so the catch has to release by
    // hand.
    try {
        // The same buffers a model window asks for: 8 bits a colour, 24 depth bits, no stencil.
        const bool es = api == EglApi::Es2;
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                           es ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_BIT,
                                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                           EGL_DEPTH_SIZE, 24, EGL_NONE};
        EGLConfig config = nullptr;
        // eglChooseConfig also succeeds when nothing matches, with a count of 0.
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1)
            Fail("no config with 24 depth bits");
        const EGLint surfaceAttributes[] = {EGL_WIDTH, size.width(), EGL_HEIGHT, size.height(), EGL_NONE};
        m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
        if (m_surface == EGL_NO_SURFACE)
            Fail("no pbuffer of that size");
        // The bound API decides which kind of context eglCreateContext makes, so this comes first.
        if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API))
            Fail(es ? "no OpenGL ES" : "no desktop OpenGL");
        // Without attributes Mesa gives a compatibility context: the scenes' fixed function.
        const EGLint esAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, es ? esAttributes : nullptr);
        if (m_context == EGL_NO_CONTEXT)
            Fail("no context");
        MakeCurrent();
        glViewport(0, 0, size.width(), size.height());
    } catch (...) {
        Release();
        throw;
    }
}

EglSurfaceless::~EglSurfaceless()
{
    Release();
}

void EglSurfaceless::Release()
{
    if (!m_display)
        return;
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context)
        eglDestroyContext(m_display, m_context);
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    eglTerminate(m_display);
    m_display = nullptr;
}

void EglSurfaceless::MakeCurrent()
{
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        Fail("cannot make the context current");
}

void EglSurfaceless::DoneCurrent()
{
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

QImage EglSurfaceless::Grab()
{
    MakeCurrent();
    glFinish();
    QImage image(m_size, QImage::Format_RGBX8888);
    if (image.isNull())
        throw std::runtime_error("not enough memory for the picture");
    // Four bytes a pixel leave no padding at this alignment, the same as QImage's rows: 3 pixels
    // take 12 bytes in both.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_size.width(), m_size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL's rows run bottom up; RGBX also ignores the alpha a translucent scene leaves behind.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}
