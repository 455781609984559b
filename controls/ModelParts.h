#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "PartTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The parts the model draws in a finished state (the tube's depend on which tube it is), as the
// model's scene has them.
PartTable ModelParts(DisplayKind kind, const ControlState &state);

// The marks of the parts with these ids, in their order; or the first id the model does not
// draw in that state, with the ids it does.
struct PartLookup {
    std::vector<int> marks;
    std::optional<QString> unknown;
    QStringList known;
};
PartLookup FindParts(DisplayKind kind, const ControlState &state, const QStringList &ids);
// The most parts the model draws in any state.
qsizetype MostParts(DisplayKind kind);

// The marks of parts named by their ids, comma-separated as the command line gives them; the
// error names the model's known ids when one is unknown.
QString PartMarksNamed(DisplayKind kind, const ControlState &state, const QString &ids, std::vector<int> &marks);
