#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

// The centres of the patches of pixels of exactly that colour, each patch its 4-connected
// pixels, in the order they are first met row by row.
inline std::vector<QPointF> ColourBlobs(const QImage &picture, QRgb colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> seen(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    const auto index = [&](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x); };
    const auto matches = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    std::vector<QPointF> centres;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || !matches(x, y))
                continue;
            std::vector<QPoint> open{{x, y}};
            seen[index(x, y)] = true;
            double sumX = 0, sumY = 0;
            int count = 0;
            while (!open.empty()) {
                const QPoint at = open.back();
                open.pop_back();
                sumX += at.x();
                sumY += at.y();
                ++count;
                for (const QPoint next : {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)}) {
                    if (next.x() < 0 || next.y() < 0 || next.x() >= image.width() || next.y() >= image.height())
                        continue;
                    if (!seen[index(next.x(), next.y())] && matches(next.x(), next.y())) {
                        seen[index(next.x(), next.y())] = true;
                        open.push_back(next);
                    }
                }
            }
            // Pixel centres lie half a pixel into each pixel.
            centres.emplace_back(sumX / count + 0.5, sumY / count + 0.5);
        }
    }
    return centres;
}
