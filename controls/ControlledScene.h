#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"

#include <memory>

class ModelScene;

// The model's scene drawing what the state holds whenever it draws, as a window's scene reads the
// panel. The state must outlive the scene. A plasma grid is bounded as in the window: the same
// picture, and no grid or zoom can take hours.
std::unique_ptr<ModelScene> MakeControlledScene(DisplayKind kind, const ControlState &state);
