#include "TypedNumber.h"

#include <cmath>

namespace {

// Grouping would make "1.250" a thousand and more in German, where a student may well mean a
// decimal point.
QLocale Ungrouped(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::optional<double> ReadTypedNumber(const QString &typed, const QLocale &locale, const QString &unit)
{
    QString number = typed.trimmed();
    if (!unit.isEmpty() && number.endsWith(unit))
        number.chop(unit.size());
    number = number.trimmed().replace(QChar(0x2212), QLatin1Char('-'));  // a typographic minus
    for (const QLocale &form : {Ungrouped(locale), Ungrouped(QLocale::c())}) {
        bool ok = false;
        const double value = form.toDouble(number, &ok);
        if (ok)
            return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    return std::nullopt;
}

QString WrittenNumber(double value, const QString &unit, const QLocale &locale)
{
    const QString number = Ungrouped(locale).toString(value, 'g', QLocale::FloatingPointShortest);
    return unit.isEmpty() ? number : number + QChar(0x00a0) + unit;  // never broken from its number
}
