#pragma once

#include "AxisTicks.h"
#include "PlotData.h"
#include "SceneColours.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// Where the plot's values land: the area inside the axes and the axes' scales.
struct PlotFrame {
    QRectF area;
    AxisScale x;
    AxisScale y;

    QPointF At(QPointF value) const;
};

// The frame of a plot drawn at that size with that font: room for the ticks' labels, the axes'
// names and the legend around the area.
PlotFrame PlotFrameFor(const PlotData &data, QSizeF size, const QFont &font);

// The whole plot from (0, 0) to size: grid, axes with quantity, unit and ticks, the predicted
// line (dashed), the line fitted through the recorded points and the origin with its slope, the
// points as dots and the current point as a ring, and a legend.
void DrawPlot(QPainter &painter, QSizeF size, const PlotData &data, ColourScheme colours, const QFont &font);

// The plot as a picture of that size, in the picture's font.
QImage PlotImage(const PlotData &data, QSize size, ColourScheme colours);
// Words sized to the picture, so that a large picture is not a small plot with a wide margin.
QFont PlotPictureFont(QSize size);

// A series' fitted slope as the plot writes it, "0.352 mm/V"; empty while there is none.
QString FittedSlopeText(const PlotData &data, const PlotSeries &series);

// What the plot shows, for assistive technology: quantities, number of points, slope (each named
// series with its points and slope), current point.
QString PlotDescription(const PlotData &data);
