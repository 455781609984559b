#pragma once

#include "DisplayWindow.h"
#include "LcdOptions.h"

class LcdScene;

// The LCD pixel's model window.
class TLCDForm : public DisplayWindow {
    Q_OBJECT
public:
    TLCDForm(std::function<LcdOptions()> readOptions, DisplayEnvironment environment, QWidget *parent = nullptr);

    // Full-height or normal layers, rebuilt in this window's context.
    void SetFullSize(bool fullSize);
    LcdScene &Lcd();
};
