#pragma once

// Drawing a picture without showing a window, as each system allows it.

// The Qt platform plugin for drawing without a window: one that never shows one and still gives
// OpenGL.
const char *WindowlessQtPlatform();
