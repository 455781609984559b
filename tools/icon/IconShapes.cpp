#include "IconShapes.h"

namespace {

// A phosphor dot: a bright core in the gun's colour, lit slightly from the upper left.
IconShape Dot(QPointF centre, QColor core, QColor rim)
{
    const double radius = 3.5;
    return {IconShape::Kind::Circle, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
            IconShape::Fill::FromCentre, core, rim, QPointF(0.38, 0.36)};
}

} // namespace

std::vector<IconShape> IconShapes()
{
    // A tube's screen in its cabinet with one triad of red, green and blue phosphor dots: the
    // dots stay apart and coloured down to 16 px.
    return {
        {IconShape::Kind::RoundedRect, QRectF(1.5, 3.5, 29, 25), 5, IconShape::Fill::TopToBottom,
         QColor(0x74, 0x7d, 0x8a), QColor(0x33, 0x39, 0x42), {}, QColor(0x1a, 0x1e, 0x24), 1},
        {IconShape::Kind::RoundedRect, QRectF(4.5, 6.5, 23, 19), 3.5, IconShape::Fill::FromCentre,
         QColor(0x26, 0x34, 0x4c), QColor(0x0a, 0x0d, 0x13), QPointF(0.5, 0.45), QColor(0x12, 0x15, 0x1a), 0.75},
        Dot({16, 11.3}, QColor(0xc4, 0xdc, 0xff), QColor(0x2a, 0x6c, 0xff)),
        Dot({11.2, 19.6}, QColor(0xff, 0xc0, 0xb8), QColor(0xf0, 0x2a, 0x24)),
        Dot({20.8, 19.6}, QColor(0xcc, 0xff, 0xc4), QColor(0x22, 0xc0, 0x3a)),
    };
}
