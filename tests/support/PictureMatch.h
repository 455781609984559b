#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// Two pictures of one scene drawn by different OpenGL implementations, compared as a viewer
// would: alike within a few levels per channel, lines within a pixel.

// Rounding and the order of blending leave a few levels per channel (where two smooth line ends
// overlap, up to 7); anything more is a colour drawn differently.
constexpr int ChannelTolerance = 8;

inline int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether `colour` lies, channel by channel, within the colours `picture` has within a pixel of
// (x, y): a line may lie a pixel over, and its smoothed edge blends what lies on either side of
// it, in one picture with other shares than in the other. A colour no neighbour comes near, a
// line that is missing or one drawn in another colour, is out of that range.
inline bool WithinNeighbours(const QImage &picture, int x, int y, QRgb colour)
{
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= picture.width() || ny >= picture.height())
                continue;
            const QRgb near = picture.pixel(nx, ny);
            const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
    const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int c = 0; c < 3; ++c)
        if (channels[c] < low[c] - ChannelTolerance || channels[c] > high[c] + ChannelTolerance)
            return false;
    return true;
}

struct Mismatch {
    int count = 0;
    QPoint first;
    int worst = 0;
};

// The pixels of `a` that `b` does not have at or next to their place.
inline Mismatch Unmatched(const QImage &a, const QImage &b)
{
    Mismatch found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb colour = a.pixel(x, y);
            const int here = Difference(colour, b.pixel(x, y));
            if (here <= ChannelTolerance || WithinNeighbours(b, x, y, colour))
                continue;
            if (found.count++ == 0)
                found.first = {x, y};
            found.worst = std::max(found.worst, here);
        }
    return found;
}

