#pragma once

#include <QChar>

// The pixel-count fields of the plasma page, PlasmaPixelsX and PlasmaPixelsY.

// The key-press filter of both fields: backspace and the digits 0 to 9 pass unchanged, every
// other character becomes the null character, which the field ignores.
QChar FilterPixelCountKey(QChar typed);
