#include "ModelParts.h"

#include "LcdParts.h"
#include "PlasmaParts.h"
#include "TubeParts.h"

#include <QStringList>
#include <algorithm>

PartTable ModelParts(DisplayKind kind, const ControlState &state)
{
    switch (kind) {
    case DisplayKind::Tube: return TubeParts(state.tube.braunTube);
    case DisplayKind::Lcd: return LcdParts();
    case DisplayKind::Plasma: break;
    }
    return PlasmaParts();
}

qsizetype MostParts(DisplayKind kind)
{
    if (kind == DisplayKind::Tube)
        return static_cast<qsizetype>(std::max(TubeParts(true).parts.size(), TubeParts(false).parts.size()));
    return static_cast<qsizetype>(ModelParts(kind, ControlState{}).parts.size());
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
