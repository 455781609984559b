#pragma once

#include "PictureTarget.h"

#include <QSize>
#include <memory>

// Drawing a picture without showing a window, as each system allows it.

// The Qt platform plugin for drawing without a window: one that never shows one and still gives
// OpenGL.
const char *WindowlessQtPlatform();

// A target that needs no display or desktop at all. Throws std::runtime_error saying why, also
// where the system has no such way.
std::unique_ptr<PictureTarget> MakeDisplaylessPictureTarget(QSize size);
