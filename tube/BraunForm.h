#pragma once

#include "DisplayWindow.h"
#include "TubeOptions.h"

// The cathode ray tube's model window.
class TBraunForm : public DisplayWindow {
    Q_OBJECT
public:
    TBraunForm(std::function<TubeOptions()> readOptions, DisplayEnvironment environment, QWidget *parent = nullptr);
};
