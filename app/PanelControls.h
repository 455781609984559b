#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"

class QWidget;
class TSettingsForm;

// The panel's widget for a control of the table (controls/ModelControls.h), or null.
QWidget *PanelControl(const TSettingsForm &form, DisplayKind kind, const char *name);

// Puts the widget at the value as a user would, so that its change handlers run: a button is
// clicked when its state differs, a track or field is moved.
void SetPanelControl(QWidget *control, int value);

// What the panel's named controls hold now, finished, for the table's readers.
ControlState PanelControlState(const TSettingsForm &form);
