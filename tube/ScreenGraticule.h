#pragma once

#include "SceneColours.h"

#include <GL/gl.h>

// A millimetre scale just in front of the screen: a line every 10 mm, ticks every 2 mm along the
// two axes through the middle, and the millimetres written along them, in lines as wide as the
// pixel scale asks for. Leaves texturing off, blending on and the line width at the outlines'.
void DrawScreenGraticule(ColourScheme scheme, float pixelScale, GLuint fontTexture);
