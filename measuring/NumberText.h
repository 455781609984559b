#pragma once

#include <QChar>
#include <QString>

// Numbers as the measuring tools write them, with the given decimal point, never with a group
// separator or a minus before zero. Not a number is an empty text: an empty cell.

// Exactly that many decimals: 2.5 with 2 gives "2.50".
QString FixedText(double value, int decimals, QChar decimalPoint);

// The fewest digits that read back as the same double, for files: 0.1 gives "0.1".
QString ExactText(double value, QChar decimalPoint);

// Rounded to that many significant digits in fixed notation: 0.35234 with 3 gives "0.352".
QString SignificantText(double value, int digits, QChar decimalPoint);
