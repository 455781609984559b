#pragma once

#include "SceneColours.h"

#include <GL/gl.h>

// The 16 captions of one cell with their 5 leader lines, the front and rear stack captions
// moved apart by layerShift. Runs in the translucent pass and returns to its blend state.
void DrawPlasmaCaptions(float layerShift, GLuint fontTexture, ColourScheme scheme);
