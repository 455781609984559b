/*
 * Builds a plasma display window around a scene that bounds its frame cost and reads its options
 * through readOptions.
 */
#include "PlasmaForm.h"

#include "PlasmaScene.h"

TPlasmaForm::TPlasmaForm(std::function<PlasmaOptions()> readOptions, DisplayEnvironment environment,
                         QWidget *parent)
    : DisplayWindow(DisplayKind::Plasma, std::make_unique<PlasmaScene>(std::move(readOptions), PlasmaScene::Culling::BoundFrameCost),
                    std::move(environment), parent)
{
}
