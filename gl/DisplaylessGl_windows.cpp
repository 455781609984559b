#include "PictureTarget.h"

#include "DisplaylessGl.h"

#include <stdexcept>

// Qt's offscreen plugin has no OpenGL on Windows; the Windows plugin draws into a hidden window,
// which never shows.
const char *WindowlessQtPlatform()
{
    return "windows";
}

// Every Windows session has a desktop, and OpenGL comes only through it.
std::unique_ptr<PictureTarget> MakeDisplaylessPictureTarget(QSize)
{
    throw std::runtime_error("Windows has no OpenGL without a desktop");
}
