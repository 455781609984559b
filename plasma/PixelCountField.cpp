/*
 * Filters one typed character by its UTF-16 code, so digits of other scripts become null too.
 */
#include "PixelCountField.h"

namespace {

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
