#pragma once

#include <QPointF>
#include <optional>
#include <vector>

// The slope m of the least-squares line y = m x through the origin: sum(x y) / sum(x x) over the
// finite points. None while no finite point has an x other than zero.
std::optional<double> SlopeThroughOrigin(const std::vector<QPointF> &points);
