/*
 * Keeps whole millivolts in the spin box and converts at the text boundary. Millivolts does the
 * parsing for both overrides: validate judges its result, and valueFromText clamps it or, without
 * a number, keeps the current value.
 */
#include "VoltageField.h"

#include "ReadoutColumn.h"

#include <cmath>
#include <optional>

VoltageField::VoltageField(int minimum, int maximum, int millivolts, QWidget *parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(100);
    setValue(millivolts);
}

QString VoltageField::textFromValue(int millivolts) const
{
    return ShownLocale().toString(millivolts / 1000.0, 'f', 3) + QStringLiteral(" V");
}

std::optional<int> VoltageField::Millivolts(QString text) const
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('V')))
        text.chop(1);
    bool ok = false;
    const double volts = ShownLocale().toDouble(text.trimmed(), &ok);
    // The bound of a million volts keeps the result within int: at most 1,000,000,000 millivolts.
    if (!ok || !std::isfinite(volts) || std::abs(volts) > 1e6)
        return std::nullopt;
    // Rounded, not cut off, because 2.137 has no exact binary form and must still give 2137.
    return static_cast<int>(std::lround(volts * 1000));
}

int VoltageField::valueFromText(const QString &text) const
{
    return std::clamp(Millivolts(text).value_or(value()), minimum(), maximum());
}

QValidator::State VoltageField::validate(QString &input, int &) const
{
    const std::optional<int> millivolts = Millivolts(input);
    // Never Invalid, so half-typed text is not refused.
    if (!millivolts)
        return QValidator::Intermediate;
    return *millivolts >= minimum() && *millivolts <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}
