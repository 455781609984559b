#include "ModelParts.h"

#include "LcdParts.h"
#include "PlasmaParts.h"
#include "TubeParts.h"

#include <QStringList>

PartTable ModelParts(DisplayKind kind, const ControlState &state)
{
    switch (kind) {
    case DisplayKind::Tube: return TubeParts(state.tube.braunTube);
    case DisplayKind::Lcd: return LcdParts();
    case DisplayKind::Plasma: break;
    }
    return PlasmaParts();
}

QString PartMarksNamed(DisplayKind kind, const ControlState &state, const QString &ids, std::vector<int> &marks)
{
    const PartTable table = ModelParts(kind, state);
    marks.clear();
    for (const QString &id : ids.split(QLatin1Char(','))) {
        if (const PartText *part = table.ById(id.trimmed().toStdString())) {
            marks.push_back(part->mark);
            continue;
        }
        QStringList known;
        for (const PartText &part : table.parts)
            known << QString::fromLatin1(part.id);
        return QStringLiteral("--highlight takes the ids of parts this model draws (%1), not \"%2\"")
            .arg(known.join(QStringLiteral(", ")), id);
    }
    return {};
}
