/*
 * Builds the message for a window that cannot get OpenGL.
 */
#include "OpenGlCheck.h"

#include <QCoreApplication>

QString NoOpenGlMessage(const QString &windowTitle, const QString &problem)
{
    // One arg call fills both places in a single pass, so a %2 inside the title stays as written.
    return QCoreApplication::translate(
               "OpenGlCheck",
               "The %1 window cannot be shown: it needs OpenGL, and OpenGL is not available.\n\n%2\n\n"
               "Install the graphics driver from the maker of the computer or of its graphics card: "
               "Windows' basic display driver has no usable OpenGL. In a remote desktop session, "
               "start Veloran on the computer itself instead.")
        .arg(windowTitle, problem);
}
