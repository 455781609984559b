/*
 * Joins the common display window to the plasma options, taken as a function so each frame reads
 * them anew.
 */
#pragma once

#include "DisplayWindow.h"
#include "PlasmaOptions.h"

// The plasma cells' model window.
class TPlasmaForm : public DisplayWindow {
    Q_OBJECT
public:
    TPlasmaForm(std::function<PlasmaOptions()> readOptions, DisplayEnvironment environment,
                QWidget *parent = nullptr);
};
