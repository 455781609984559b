/*
 * Tries out on throwaway objects what a model window needs and words the outcome for the user.
 * OpenGlProblem stops at the first thing missing: a context, a surface it can draw on, then
 * framebuffer objects. NoOpenGlMessage sets that reason between the window's title and the
 * system's own advice.
 */
#include "OpenGlCheck.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

QString OpenGlProblem()
{
    QOpenGLContext context;
    if (!context.create())
        return QCoreApplication::translate("OpenGlCheck", "No OpenGL context could be created on this display.");
    QOffscreenSurface surface;
    // The format the context really got, which may differ from the one asked for; the surface has
    // to match it.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QCoreApplication::translate("OpenGlCheck", "An OpenGL context was created but cannot draw.");
    // A model window draws into a framebuffer object; Windows' own OpenGL 1.1 has none.
    const bool framebufferObjects = QOpenGLFramebufferObject::hasOpenGLFramebufferObjects();
    context.doneCurrent();
    if (!framebufferObjects)
        return QCoreApplication::translate("OpenGlCheck",
                                           "The OpenGL driver cannot draw into framebuffer objects, as the model windows do.");
    return {};
}

QString NoOpenGlMessage(const QString &windowTitle, const QString &problem)
{
    return QCoreApplication::translate("OpenGlCheck",
                                       "The %1 window cannot be shown: it needs OpenGL, and OpenGL is not available.")
               .arg(windowTitle) +
           QStringLiteral("\n\n") + problem + QStringLiteral("\n\n") + OpenGlAdvice();
}
