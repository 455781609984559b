#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

// The program icon as a few filled shapes on a 32 x 32 canvas, so that the scalable SVG and the
// painted PNGs are the same drawing.
struct IconShape {
    enum class Kind { RoundedRect, Circle };
    enum class Fill { TopToBottom, FromCentre };
    Kind kind;
    QRectF box;
    double cornerRadius = 0;
    Fill fill;
    QColor from, to;                // gradient colours, relative to the shape's box
    QPointF focus{0.5, 0.5};        // FromCentre only: where `from` is brightest, relative to the box
    QColor outline = Qt::transparent;
    double outlineWidth = 0;
};

constexpr double IconCanvas = 32;

std::vector<IconShape> IconShapes();
