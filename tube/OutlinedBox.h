#pragma once

#include "SceneColours.h"

// A solid box in the current colour with its outline in the tube's outline grey; leaves the
// colour at that grey.
void DrawOutlinedBox(ColourScheme scheme, float centreX, float centreY, float centreZ, float sizeX, float sizeY,
                     float sizeZ);
