#pragma once

#include <QImage>

#include <functional>

#include "OffscreenGl.h"

// A frame as the window draws it: drawn twice, since a running window starts each frame from the
// state its last frame left, then read back once finished.
QImage DrawnFrame(OffscreenGl &gl, const std::function<void()> &drawFrame);
