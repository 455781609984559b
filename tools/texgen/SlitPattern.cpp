/*
 * Paints light grey ground with dark full-height bars, so the pattern changes along s alone.
 */
#include "TextureImages.h"

#include <QPainter>

namespace {

constexpr int PatternPixels = 128;
constexpr int SlitPeriod = 8;  // 16 slits across the filter
constexpr int SlitWidth = 3;

} // namespace

QImage PaintSlitPattern()
{
    QImage pattern(PatternPixels, PatternPixels, QImage::Format_RGB32);
    pattern.fill(QColor(200, 200, 210));
    QPainter painter(&pattern);
    // The last bar covers columns 120 to 122 and leaves five light ones, so the tile repeats
    // without a seam.
    for (int s = 0; s < PatternPixels; s += SlitPeriod)
        painter.fillRect(s, 0, SlitWidth, PatternPixels, QColor(45, 45, 55));
    return pattern;
}
