/*
 * Supplies the Windows ending of the message about missing OpenGL, as one translatable text
 * covering drivers and remote sessions.
 */
#include "OpenGlCheck.h"

#include <QCoreApplication>

QString OpenGlAdvice()
{
    return QCoreApplication::translate(
        "OpenGlCheck",
        "Install the graphics driver from the maker of the computer or of its graphics card: "
        "Windows' basic display driver has no usable OpenGL. In a remote desktop session, "
        "start Veloran on the computer itself instead.");
}
