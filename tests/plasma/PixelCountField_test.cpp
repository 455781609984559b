/*
 * Checks the key filter for pixel counts: a character that may pass comes back unchanged, any
 * other comes back as the null character.
 */
#include "PixelCountField.h"

#include <QString>
#include <gtest/gtest.h>

TEST(FilterPixelCountKey, PassesOnlyAsciiDigitsAndBackspace)
{
    const struct {
        char16_t typed;
        bool passes;
    } cases[] = {
        {u'0', true},  {u'5', true},  {u'9', true},  {8, true},     // digits, backspace
        {u'/', false}, {u':', false},                                // neighbours of the digits
        {u'a', false}, {u'Z', false}, {u'+', false}, {u'-', false}, {u' ', false}, {u'.', false},
        {13, false},   {27, false},   {3, false},    {22, false},   {24, false}, // Enter, Esc, ^C ^V ^X
        {127, false},  {u'\u0663', false},                          // delete, an Arabic-Indic three
    };
    for (const auto &c : cases) {
        // Backspace, code 8, has to return as 8, while 'a', code 97, has to return as 0.
        const QChar expected = c.passes ? QChar(c.typed) : QChar(0);
        EXPECT_EQ(FilterPixelCountKey(QChar(c.typed)), expected) << "code " << int(c.typed);
    }
}
