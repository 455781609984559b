/*
 * Fits a line through the origin, leaving out points with a NaN or infinite coordinate.
 */
#include "OriginFit.h"

#include <cmath>

std::optional<double> SlopeThroughOrigin(const std::vector<QPointF> &points)
{
    double xy = 0;
    double xx = 0;
    for (const QPointF &point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        xy += point.x() * point.y();
        xx += point.x() * point.x();
    }
    // Catches no usable points, x values all zero, and sums overflowed to infinity.
    if (!(xx > 0) || !std::isfinite(xx) || !std::isfinite(xy))
        return std::nullopt;
    return xy / xx;
}
