#pragma once

#include "DisplayKind.h"

class QWidget;

// The panel's widget for a control of the models' table (controls/ModelControls.h), or null.
QWidget *PanelControl(const QWidget &panel, DisplayKind kind, const char *name);

// Puts the widget at the value as a user would, so that its change handlers run: a button is
// clicked when its state differs, a track or field is moved.
void SetPanelControl(QWidget *control, int value);
