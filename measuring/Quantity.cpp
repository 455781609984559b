/*
 * Builds the texts for quantities and their units, treating an empty unit as none.
 */
#include "Quantity.h"

QString HeaderText(const Quantity &quantity)
{
    if (quantity.unit.isEmpty())
        return quantity.symbol;
    return quantity.symbol + QStringLiteral(" (") + quantity.unit + QLatin1Char(')');
}

QString QuotientUnit(const QString &numerator, const QString &denominator)
{
    if (denominator.isEmpty())
        return numerator;
    static const QString reciprocal = QStringLiteral("1/");
    // Tested before the compound case, which would turn "mm" over "1/kV" into "mm/(1/kV)".
    if (denominator.startsWith(reciprocal)) {
        const QString inverted = denominator.mid(reciprocal.size());
        return numerator.isEmpty() ? inverted : numerator + QChar(0x00B7) + inverted;
    }
    const bool compound = denominator.contains(QLatin1Char('/')) || denominator.contains(QChar(0x00B7));
    // Brackets keep the quotient unambiguous: "mm" over "m/s" gives "mm/(m/s)", and no unit over
    // "V" gives "1/V".
    const QString under = compound ? QLatin1Char('(') + denominator + QLatin1Char(')') : denominator;
    return (numerator.isEmpty() ? QStringLiteral("1") : numerator) + QLatin1Char('/') + under;
}
