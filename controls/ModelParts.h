#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "PartTable.h"

#include <QString>
#include <vector>

// The parts the model draws in a finished state: the tube's depend on which tube it is.
PartTable ModelParts(DisplayKind kind, const ControlState &state);

// The marks of parts named by their ids, comma-separated as the command line gives them; the
// error names the model's known ids when one is unknown.
QString PartMarksNamed(DisplayKind kind, const ControlState &state, const QString &ids, std::vector<int> &marks);
