/*
 * Counts the recorded points over all series, without the current one.
 */
#include "PlotData.h"

int PlotData::PointCount() const
{
    size_t count = 0;
    for (const PlotSeries &each : series)
        count += each.points.size();
    return static_cast<int>(count);
}
