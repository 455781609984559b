#include "PixelCountField.h"

#include <algorithm>

namespace {

constexpr int FieldMinimum = 1;
constexpr int FieldMaximum = 9999;
constexpr char16_t Backspace = 8;

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

QChar FilterPixelCountKey(QChar typed)
{
    if (typed.unicode() == Backspace || IsAsciiDigit(typed))
        return typed;
    return QChar(0);
}

int PixelCountFromText(QStringView text)
{
    if (text.isEmpty())
        return FieldMinimum;
    int value = 0;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return FieldMinimum;
        // Saturating keeps any length of digits within int.
        value = std::min(value * 10 + (c.unicode() - u'0'), FieldMaximum + 1);
    }
    return std::min(value, FieldMaximum);
}
