#pragma once

#include <QChar>
#include <QStringView>

// The pixel-count fields of the plasma page, PlasmaPixelsX and PlasmaPixelsY.

// The key-press filter of both fields: backspace and the digits 0 to 9 pass unchanged, every
// other character becomes the null character, which the field ignores.
QChar FilterPixelCountKey(QChar typed);

// The cell count the scene reads from a field's text while it may still be being typed: a whole
// decimal number as typed ("0" gives 0), 1 for an empty or non-numeric text. Numbers above the
// field maximum read as 9999, so that no text can overflow the grid arithmetic.
int PixelCountFromText(QStringView text);
