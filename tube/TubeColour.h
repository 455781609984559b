#pragma once

#include "SceneColours.h"

// A colour as glColor4f takes it. Components may exceed 1: GL clamps them when drawing.
using TubeColour = SceneColour;
