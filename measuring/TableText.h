#pragma once

#include "MeasurementTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// How a spreadsheet of a language reads a CSV file: German ones take a semicolon between fields
// and a decimal comma, English ones a comma and a decimal point.
struct SpreadsheetStyle {
    QChar separator = QLatin1Char(',');
    QChar decimalPoint = QLatin1Char('.');
};

// The style of the locale's spreadsheets: a semicolon wherever the decimal point is a comma.
SpreadsheetStyle SpreadsheetStyleOf(const QLocale &locale);

// The table as a CSV file in UTF-8 (with the byte order mark by which spreadsheets know it): a
// header row of each quantity with its unit, then one row a point to twelve digits; lines end
// in CR LF, and a field holding the separator, a quote, a line break or a space at either end
// is quoted.
QByteArray CsvText(const MeasurementTable &table, SpreadsheetStyle style);

// The table as a spreadsheet takes it from the clipboard: the same rows, fields between tabs,
// lines ending in a line feed; tabs and line breaks inside a field become spaces.
QString TabSeparatedText(const MeasurementTable &table, QChar decimalPoint);
