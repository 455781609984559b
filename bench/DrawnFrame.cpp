/*
 * Turns a drawing callback into an image of its second pass.
 */
#include "DrawnFrame.h"

#include <GL/gl.h>

QImage DrawnFrame(OffscreenGl &gl, const std::function<void()> &drawFrame)
{
    drawFrame();
    drawFrame();
    glFinish();
    return gl.grab();
}
