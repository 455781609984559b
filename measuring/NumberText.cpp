#include "NumberText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

QString WithDecimalPoint(QString text, QChar decimalPoint)
{
    // A rounded negative zero reads as zero.
    const auto zeroDigit = [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('0') || c == QLatin1Char('.'); };
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.begin(), text.end(), zeroDigit))
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

} // namespace

QString FixedText(double value, int decimals, QChar decimalPoint)
{
    if (std::isnan(value))
        return QString();
    return WithDecimalPoint(QString::number(value, 'f', std::max(decimals, 0)), decimalPoint);
}

QString FileText(double value, QChar decimalPoint)
{
    if (std::isnan(value))
        return QString();
    constexpr int FileDigits = 12;
    return WithDecimalPoint(QString::number(value, 'g', FileDigits), decimalPoint);
}

QString SignificantText(double value, int digits, QChar decimalPoint)
{
    if (!std::isfinite(value) || value == 0)
        return FixedText(value, 0, decimalPoint);
    // Rounding can carry into a new digit (9.996 to 10.0): the decimals follow the rounded value.
    int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const double rounded = std::round(value / std::pow(10.0, magnitude - digits + 1)) * std::pow(10.0, magnitude - digits + 1);
    if (rounded != 0)
        magnitude = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    // Far below what fixed notation can show, as cos²90° is after rounding: it reads as zero.
    constexpr int MostDecimals = 15;
    const int decimals = digits - 1 - magnitude;
    if (decimals > MostDecimals)
        return FixedText(0, 0, decimalPoint);
    return FixedText(value, std::max(decimals, 0), decimalPoint);
}
