/*
 * Supplies the Linux ending of the message about missing OpenGL, as one translatable text covering
 * missing drivers, broken drivers and remote X sessions.
 */
#include "OpenGlCheck.h"

#include <QCoreApplication>

QString OpenGlAdvice()
{
    return QCoreApplication::translate(
        "OpenGlCheck",
        "Install the Mesa OpenGL drivers (on Debian and Ubuntu the packages libgl1-mesa-dri and "
        "libglx-mesa0), or, if the graphics driver is broken, start Veloran with "
        "LIBGL_ALWAYS_SOFTWARE=1 to draw in software. Over a remote X session, OpenGL must be "
        "allowed on the X server (indirect GLX) or the program run on the local display.");
}
