#include "TextureImages.h"
#include "TriadLattice.h"

#include <QPainter>

namespace {

constexpr int TilePixels = 64;
// Holes of 0.03 scene units on the mask plane, which the deflection centre's projection scales
// by 9/11 against the screen: wide enough for the beams, narrow enough to leave a plate.
constexpr double HoleRadius = 0.11;

// Draws a disc at every wrapped copy of its centre so that the tile repeats seamlessly.
void PaintWrappedDisc(QPainter &painter, QPointF centreInTile, double radiusInTile)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPointF centre = (centreInTile + QPointF(dx, dy)) * TilePixels;
            painter.drawEllipse(centre, radiusInTile * TilePixels, radiusInTile * TilePixels);
        }
    }
}

} // namespace

QImage PaintPhosphorRaster()
{
    QImage tile(TilePixels, TilePixels, QImage::Format_ARGB32_Premultiplied);
    // Dark glass between the dots, letting a little of the tube's inside show through.
    tile.fill(QColor::fromRgbF(0.08f, 0.08f, 0.08f, 0.85f));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Triad &triad : TriadsOfTile()) {
        painter.setBrush(QColor::fromRgbF(0.1f, 0.1f, 0.45f, 0.9f));
        PaintWrappedDisc(painter, triad.blue, DotRadius);
        painter.setBrush(QColor::fromRgbF(0.45f, 0.08f, 0.08f, 0.9f));
        PaintWrappedDisc(painter, triad.red, DotRadius);
        painter.setBrush(QColor::fromRgbF(0.08f, 0.4f, 0.08f, 0.9f));
        PaintWrappedDisc(painter, triad.green, DotRadius);
    }
    return tile;
}

QImage PaintShadowMask()
{
    QImage tile(TilePixels, TilePixels, QImage::Format_ARGB32_Premultiplied);
    // Only alpha counts for the mask: the scene blends it with (GL_ZERO, GL_ONE_MINUS_SRC_ALPHA).
    tile.fill(Qt::black);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Mask and screen share the tile count and both put s = t = 15 on the axis, so a hole at a
    // triad's tile position sits on the line from the deflection centre to that triad near the
    // axis. The projected screen is 2% smaller than the mask plate, so towards the edges the
    // holes drift by up to a third of a tile; a repeating tile cannot follow that.
    for (const Triad &triad : TriadsOfTile())
        PaintWrappedDisc(painter, triad.centre, HoleRadius);
    return tile;
}
