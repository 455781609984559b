#pragma once

#include <QFont>

// The font at that size in points, bold or not.
inline QFont Sized(QFont font, qreal points, bool bold = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
