/*
 * Describes the plasma model in a fixed order: the cells, the distance between the layers, the end
 * ribs and, when it is on, the timeline. PlasmaDescription joins what the helpers return and puts
 * the spaces between the first three, which always have text. The timeline's helper can return
 * nothing, so it brings its own leading space.
 */
#include "ModelDescription.h"

#include "PlasmaSubfields.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

// A cell is 6 scene units wide; the layer track moves each plate by a hundredth of a unit a step.
constexpr double CellWidth = 6;

QString WhichCells(const PlasmaOptions &options)
{
    if (options.pixelsX == 1 && options.pixelsY == 1)
        return QCoreApplication::translate("ModelDescription", "One plasma pixel, cut open: three gas-filled channels with red, green and blue phosphor "
                  "between barrier ribs, display electrodes on the front glass and an address electrode under each "
                  "channel on the rear glass.");
    // One count other than 1 is enough to get here: 1 by 2 is already called a grid.
    return QCoreApplication::translate("ModelDescription", "A grid of %1 by %2 plasma pixels, cut open, each with a red, a green and a blue channel.")
        .arg(options.pixelsX)
        .arg(options.pixelsY);
}

QString HowFarApart(const PlasmaOptions &options)
{
    if (options.translateLayers == 0)
        return QCoreApplication::translate("ModelDescription", "The layers lie together as in a panel.");
    // Dividing by 100.0 turns steps into scene units, dividing by CellWidth turns those into a
    // share of a pixel. Example: 100 steps are 1 unit, a sixth of the width, 16.67, spoken as 17
    // %. The first 100.0 makes it percent and keeps the calculation in floating point.
    const double share = 100.0 * options.translateLayers / 100.0 / CellWidth;
    return QCoreApplication::translate("ModelDescription", "The layers are taken apart: the front plate is lifted and the rear plate lowered, each by %1 % of "
              "a pixel's width.")
        .arg(static_cast<int>(std::lround(share)));
}

QString WhatIsHidden(const PlasmaOptions &options)
{
    return options.hideRibs ? QCoreApplication::translate("ModelDescription", "The ribs that close the ends of the channels are hidden, so the channels lie open along their length.")
                            : QCoreApplication::translate("ModelDescription", "All barrier ribs are shown.");
}

// The strip the timeline draws, in words: which subfields each channel is lit in.
QString WhatTheTimelineShows(const PlasmaOptions &options)
{
    if (!options.subfieldTimeline)
        return {};
    // The order has to follow the indices of greyLevels: 0 is red, 1 green, 2 blue. The words are
    // only marked here and get translated in the loop.
    const char *const channels[] = {QT_TRANSLATE_NOOP("ModelDescription", "red"), QT_TRANSLATE_NOOP("ModelDescription", "green"),
                                    QT_TRANSLATE_NOOP("ModelDescription", "blue")};
    QStringList lit;
    for (int channel = 0; channel < 3; ++channel) {
        QStringList weights;
        for (const int subfield : LitSubfields(options.greyLevels[channel]))
            weights << QString::number(SubfieldWeight(subfield));
        // Commas already part the weights within a channel, so the channels are joined by
        // semicolons: red lit in weights 1 and 4 and green in no subfield give "red in 1, 4; green
        // in none".
        lit << QCoreApplication::translate("ModelDescription", "%1 in %2")
                   .arg(QCoreApplication::translate("ModelDescription", channels[channel]),
                        weights.isEmpty() ? QCoreApplication::translate("ModelDescription", "none") : weights.join(QStringLiteral(", ")));
    }
    return QLatin1Char(' ') + QCoreApplication::translate("ModelDescription", "Along the bottom a timeline shows the picture period's eight "
                                                                              "subfields; the channels glow in the sustain phases of those they are lit in: %1.")
                                  .arg(lit.join(QStringLiteral("; ")));
}

} // namespace

QString PlasmaDescription(const PlasmaOptions &options)
{
    return WhichCells(options) + QLatin1Char(' ') + HowFarApart(options) + QLatin1Char(' ') + WhatIsHidden(options)
           + WhatTheTimelineShows(options);
}
