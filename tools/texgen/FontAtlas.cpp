#include "TextureImages.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <stdexcept>

namespace {

constexpr int CellPixels = 32;
constexpr int Cells = 16;
// Sized so that the widest glyph stays within half a cell and ascent plus descent within the
// cell, leaving a pixel of black at the cell edges against filtering bleed.
constexpr int GlyphPixelSize = 24;

bool HasGlyph(int code)
{
    return (code >= 0x21 && code <= 0x7e) || (code >= 0xa1 && code <= 0xff);
}

} // namespace

QImage PaintFontAtlas(const QString &fontFile)
{
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    if (fontId < 0)
        throw std::runtime_error("cannot load font " + fontFile.toStdString());
    QFont font(QFontDatabase::applicationFontFamilies(fontId).value(0));
    font.setPixelSize(GlyphPixelSize);
    // The regular face of the family may be installed too; the file asked for is the bold one.
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    QImage atlas(CellPixels * Cells, CellPixels * Cells, QImage::Format_RGB32);
    atlas.fill(Qt::black);
    QPainter painter(&atlas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal baselineInCell = (CellPixels - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    for (int code = 0; code < Cells * Cells; ++code) {
        if (!HasGlyph(code))
            continue;
        const QString glyph(QChar(static_cast<char16_t>(code)));
        const int cellLeft = (code % Cells) * CellPixels;
        const int cellTop = (code / Cells) * CellPixels;
        const qreal left = cellLeft + (CellPixels - metrics.horizontalAdvance(glyph)) / 2;
        painter.setClipRect(cellLeft + CellPixels / 4, cellTop + 1, CellPixels / 2, CellPixels - 2);
        painter.drawText(QPointF(left, cellTop + baselineInCell), glyph);
    }
    return atlas;
}
