#pragma once

#include "Quantity.h"

#include <QChar>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The range an axis shows however few points there are, so that the plot holds still while
// points are added; points outside it widen it.
struct ShownRange {
    double low = 0;
    double high = 1;
};

// What a plot of y against x shows.
struct PlotData {
    Quantity x;
    Quantity y;
    ShownRange xRange;
    ShownRange yRange;
    std::vector<QPointF> points;     // recorded
    std::optional<QPointF> current;  // the model's point now
    std::function<double(double x)> predicted;  // the physics' y, drawn as a sampled curve; empty: none
    // A line through the origin means something only where the physics says y is proportional
    // to x; a curve like a cell's step has none.
    bool fitThroughOrigin = true;
    std::optional<double> markedX;  // a value the physics singles out, like a threshold
    QString markedXLabel;
    QChar decimalPoint = QLatin1Char('.');
};
