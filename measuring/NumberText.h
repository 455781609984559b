#pragma once

#include <QChar>
#include <QString>

// Numbers as the measuring tools write them, with the given decimal point, never with a group
// separator or a minus before zero. Not a number is an empty text: an empty cell.

// Exactly that many decimals: 2.5 with 2 gives "2.50".
QString FixedText(double value, int decimals, QChar decimalPoint);

// For files: twelve significant digits, without trailing zeros. More than any reading means,
// fewer than the noise of a double's arithmetic: 38.800000000000004 gives "38.8".
QString FileText(double value, QChar decimalPoint);

// Rounded to that many significant digits in fixed notation: 0.35234 with 3 gives "0.352".
QString SignificantText(double value, int digits, QChar decimalPoint);
