#pragma once

#include "ModelTime.h"

class QComboBox;
class QPushButton;

// A model's time as its page's controls hold it: a Pause button (down while paused) and a list
// of speeds in the order of SlowMotion.
void AddSlowMotionItems(QComboBox *speed);
ModelTime ReadModelTime(const QPushButton *pause, const QComboBox *speed);
