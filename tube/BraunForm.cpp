/*
 * Builds the tube window by giving DisplayWindow a TubeScene that holds the options callback.
 */
#include "BraunForm.h"

#include "TubeScene.h"

TBraunForm::TBraunForm(std::function<TubeOptions()> readOptions, DisplayEnvironment environment, QWidget *parent)
    : DisplayWindow(DisplayKind::Tube, std::make_unique<TubeScene>(std::move(readOptions)), std::move(environment),
                    parent)
{
}
