#pragma once

class QSurfaceFormat;

// The surface every model window asks for: compatibility profile, double buffered, 8-bit RGBA,
// 24-bit depth, no stencil, unthrottled swaps; in a build with the OpenGL ES layer, the same in
// OpenGL ES 2.0 through EGL, which the layer finds its contexts by. Set before the application
// object exists.
void UseVeloranSurfaceFormat();

// The same with OpenGL's compatibility profile in every build: what draws OpenGL 1.1 itself.
QSurfaceFormat DesktopSurfaceFormat();
