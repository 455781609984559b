/*
 * Puts an LCD scene into a display window.
 */
#include "LCDForm.h"

#include "LcdScene.h"

TLCDForm::TLCDForm(std::function<LcdOptions()> readOptions, DisplayEnvironment environment, QWidget *parent)
    : DisplayWindow(DisplayKind::Lcd, std::make_unique<LcdScene>(std::move(readOptions)), std::move(environment),
                    parent)
{
}

LcdScene &TLCDForm::Lcd()
{
    // The cast holds because the constructor gives the window an LcdScene.
    return static_cast<LcdScene &>(Scene());
}

void TLCDForm::SetFullSize(bool fullSize)
{
    // Rebuilding display lists needs this window's context current.
    WithContextCurrent([this, fullSize] { Lcd().SetFullSize(fullSize); });
}
