#include "ModelDescription.h"

#include <QCoreApplication>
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
    return QCoreApplication::translate("ModelDescription", "A grid of %1 by %2 plasma pixels, cut open, each with a red, a green and a blue channel.")
        .arg(options.pixelsX)
        .arg(options.pixelsY);
}

QString HowFarApart(const PlasmaOptions &options)
{
    if (options.translateLayers == 0)
        return QCoreApplication::translate("ModelDescription", "The layers lie together as in a panel.");
    const double share = 100.0 * options.translateLayers / 100.0 / CellWidth;
    return QCoreApplication::translate("ModelDescription", "The layers are taken apart: the front plate is lifted and the rear plate lowered, each by %1 % of "
              "a cell's width.")
        .arg(static_cast<int>(std::lround(share)));
}

QString WhatIsHidden(const PlasmaOptions &options)
{
    return options.hideRibs ? QCoreApplication::translate("ModelDescription", "The ribs that close the ends of the channels are hidden, so the channels lie open along their length.")
                            : QCoreApplication::translate("ModelDescription", "All barrier ribs are shown.");
}

} // namespace

QString PlasmaDescription(const PlasmaOptions &options)
{
    return WhichCells(options) + QLatin1Char(' ') + HowFarApart(options) + QLatin1Char(' ') + WhatIsHidden(options);
}
