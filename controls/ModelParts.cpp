#include "ModelParts.h"

#include "ControlledScene.h"
#include "ModelScene.h"

#include <QStringList>
#include <algorithm>

PartTable ModelParts(DisplayKind kind, const ControlState &state)
{
    // The scene that draws the state says, as it does for a window.
    return MakeControlledScene(kind, state)->Parts();
}

qsizetype MostParts(DisplayKind kind)
{
    // The tube draws other parts as a Braun tube than as a television tube, and its beams and
    // mask only when they are on.
    ControlState braun, television;
    television.tube.braunTube = false;
    for (ControlState *state : {&braun, &television}) {
        state->tube.powerOn = true;
        state->tube.shadowMask = true;
    }
    return static_cast<qsizetype>(
        std::max(ModelParts(kind, braun).parts.size(), ModelParts(kind, television).parts.size()));
}

PartLookup FindParts(DisplayKind kind, const ControlState &state, const QStringList &ids)
{
    const PartTable table = ModelParts(kind, state);
    PartLookup lookup;
    for (const QString &id : ids) {
        if (const PartText *part = table.ById(id.toStdString())) {
            lookup.marks.push_back(part->mark);
            continue;
        }
        lookup.marks.clear();
        lookup.unknown = id;
        for (const PartText &part : table.parts)
            lookup.known << QString::fromLatin1(part.id);
        break;
    }
    return lookup;
}

QString PartMarksNamed(DisplayKind kind, const ControlState &state, const QString &ids, std::vector<int> &marks)
{
    QStringList named;
    for (const QString &id : ids.split(QLatin1Char(',')))
        named << id.trimmed();
    const PartLookup lookup = FindParts(kind, state, named);
    marks = lookup.marks;
    if (lookup.unknown)
        return QStringLiteral("--highlight takes the ids of parts this model draws (%1), not \"%2\"")
            .arg(lookup.known.join(QStringLiteral(", ")), *lookup.unknown);
    return {};
}
