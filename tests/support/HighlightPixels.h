#pragma once

#include <QImage>

// Pixels of the highlight's magenta: red and blue high, green low; no model draws it otherwise.
inline int MagentaPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            count += qRed(p) > 150 && qBlue(p) > 140 && qGreen(p) < 90;
        }
    return count;
}
