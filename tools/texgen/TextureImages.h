#pragma once

#include <QImage>
#include <QString>

// The four images the model windows load. Row 0 of each image is texture coordinate t = 0,
// column 0 is s = 0.

// 16 x 16 glyph cells, code k at column k % 16, row k / 16, white glyphs on black, each glyph
// inside the middle half of its cell because labels advance by half a cell.
QImage PaintFontAtlas(const QString &fontFile);

// One tile of the television screen: two spot columns by six spot rows of delta triads, dim
// phosphor dots where the beams light theirs.
QImage PaintPhosphorRaster();

// One tile of the shadow mask: opaque, with a hole where each triad's beams pass.
QImage PaintShadowMask();

// Fine slits along t, so that a filter with s and t swapped shows them crossed.
QImage PaintSlitPattern();
