#pragma once

// The surface every model window asks for: compatibility profile, double buffered, 8-bit RGBA,
// 24-bit depth, no stencil, unthrottled swaps. Set before the application object exists.
void UseVeloranSurfaceFormat();
