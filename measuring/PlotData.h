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

// Points that belong together, like those taken at one anode voltage: drawn in a colour and
// mark of their own, each with its own fitted and predicted line.
struct PlotSeries {
    QString label;  // what its points share, "U_A = 2000 V"; empty for the only series of a plot
    std::vector<QPointF> points;
    std::function<double(double x)> predicted;  // the physics' y, drawn as a sampled curve; empty: none
};

// What a plot of y against x shows.
struct PlotData {
    Quantity x;
    Quantity y;
    ShownRange xRange;
    ShownRange yRange;
    // The recorded points: one unnamed series, or named ones, each of which may have no points
    // yet (the model's values now, whose predicted line shows before a point is taken).
    std::vector<PlotSeries> series;
    std::optional<QPointF> current;  // the model's point now
    // A line through the origin means something only where the physics says y is proportional
    // to x; a curve like a cell's step has none.
    bool fitThroughOrigin = true;
    std::optional<double> markedX;  // a value the physics singles out, like a threshold
    QString markedXLabel;
    QChar decimalPoint = QLatin1Char('.');

    // Whether its series are named ones, each drawn in its own colour.
    bool Grouped() const { return !series.empty() && !series.front().label.isEmpty(); }
    int PointCount() const;
};
