/*
 * Formats one value as a shown and a spoken line, with numbers in the program language's form.
 */
#include "ReadoutLine.h"

#include "Language.h"

#include <QCoreApplication>

Readout ReadoutLine(const QLocale &locale, const QString &name, double value, const Unit &unit)
{
    // Rounding comes before the sign test: -0.4 with no decimals gives "-0", which reads back as
    // zero and is rewritten as "0".
    QString number = locale.toString(value * unit.scale, 'f', unit.decimals);
    // "-0.0" reads as a deflection where there is none.
    if (locale.toDouble(number) == 0)
        number = locale.toString(0.0, 'f', unit.decimals);
    return {QStringLiteral("%1: %2").arg(name, QCoreApplication::translate("MeasurePage", unit.symbol).arg(number)),
            QStringLiteral("%1: %2").arg(name, QCoreApplication::translate("MeasurePage", unit.word).arg(number))};
}

QLocale ShownLocale()
{
    QLocale locale(ProgramLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
