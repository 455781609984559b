#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// A number as a student types it: in the language's form (7,5 in German) or with a decimal
// point, with the question's unit after it or without. Nothing when it is no finite number.
std::optional<double> ReadTypedNumber(const QString &typed, const QLocale &locale, const QString &unit);

// A value and its unit as the language writes them, without grouping: "7,5 mm", "26447 km/s".
QString WrittenNumber(double value, const QString &unit, const QLocale &locale);
