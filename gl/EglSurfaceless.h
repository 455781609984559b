#pragma once

#include <QImage>
#include <QSize>

// Which OpenGL an EGL context speaks.
enum class EglApi { DesktopGl, Es2 };

// A context on Mesa's surfaceless EGL platform drawing into a pbuffer: GL without any display or
// window system, desktop GL (compatibility profile) or OpenGL ES 2.0. Current from construction
// on; throws std::runtime_error when the platform, a config or the context is missing.
class EglSurfaceless {
public:
    explicit EglSurfaceless(QSize size, EglApi api = EglApi::DesktopGl);
    ~EglSurfaceless();
    EglSurfaceless(const EglSurfaceless &) = delete;
    EglSurfaceless &operator=(const EglSurfaceless &) = delete;

    void MakeCurrent();
    // Leaves the thread with no EGL context current.
    void DoneCurrent();
    // The pbuffer, top row first.
    QImage Grab();

private:
    void Release();

    QSize m_size;
    void *m_display = nullptr;
    void *m_surface = nullptr;
    void *m_context = nullptr;
};
