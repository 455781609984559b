/*
 * Builds the scene for a display kind and hands it a callback that copies that model's options out
 * of the caller's state at each call.
 */
#include "ControlledScene.h"

#include "LcdScene.h"
#include "PlasmaScene.h"
#include "TubeScene.h"

std::unique_ptr<ModelScene> MakeControlledScene(DisplayKind kind, const ControlState &state)
{
    switch (kind) {
    case DisplayKind::Tube: return std::make_unique<TubeScene>([&state] { return state.tube; });
    case DisplayKind::Lcd: return std::make_unique<LcdScene>([&state] { return state.lcd; });
    case DisplayKind::Plasma: break;
    }
    return std::make_unique<PlasmaScene>([&state] { return state.plasma; }, PlasmaScene::Culling::BoundFrameCost);
}
