/*
 * Lets a spin box hold unfinished numbers while the user types. ReadWholeNumber does the parsing
 * for all the overrides, which differ in the limit they pass and in whether they clamp the result.
 */
#include "SpinEdit.h"

#include <algorithm>

int ReadWholeNumber(const QString &text, int fallback, int limit)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallback;
    qint64 value = 0;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fallback;
        // Stopping at limit + 1 after each digit keeps long input from overflowing: with limit
        // 255, "9999" runs 9, 99, 256, 256 and returns 255.
        value = std::min<qint64>(value * 10 + (c.unicode() - '0'), qint64{limit} + 1);
    }
    return static_cast<int>(std::min<qint64>(value, limit));
}

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget *parent) : QSpinBox(parent)
{
    // The range comes first, since setValue clamps to the range in force.
    setRange(minimum, maximum);
    setValue(value);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::TextValue() const
{
    // Not clamped from below: with a minimum of 10, "5" reads as 5 here but as 10 in
    // valueFromText.
    return ReadWholeNumber(cleanText(), minimum(), maximum());
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    // isDigit also accepts digits of other scripts, hence the ASCII test.
    if (!std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return QValidator::Invalid;
    // The limit is one above the maximum so that too large a number stays recognisable: with
    // maximum 255, "300" reads as 256 and is Intermediate, not Acceptable.
    const int value = ReadWholeNumber(input, minimum(), maximum() + 1);
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString &input) const
{
    input = QString::number(std::clamp(ReadWholeNumber(input, minimum(), maximum()), minimum(), maximum()));
}

int SpinEdit::valueFromText(const QString &text) const
{
    return std::clamp(ReadWholeNumber(text, minimum(), maximum()), minimum(), maximum());
}
