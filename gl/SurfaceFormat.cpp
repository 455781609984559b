/*
 * Describes the buffers once, for desktop OpenGL; a build with the layer changes only the API,
 * profile and version, so both kinds of context ask for the same colour and depth bits.
 */
#include "SurfaceFormat.h"

#include <QByteArray>
#include <QSurfaceFormat>

QSurfaceFormat DesktopSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    return format;
}

void UseVeloranSurfaceFormat()
{
    QSurfaceFormat format = DesktopSurfaceFormat();
#ifdef VELORAN_GLES
    // On X, Qt's GLX contexts are not EGL's, and the layer could not tell them apart.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("xcb_egl"));
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setVersion(2, 0);
#endif
    // Contexts created from here on without a format of their own take this one; those that
    // already exist keep theirs.
    QSurfaceFormat::setDefaultFormat(format);
}
