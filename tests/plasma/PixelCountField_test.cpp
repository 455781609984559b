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
        const QChar expected = c.passes ? QChar(c.typed) : QChar(0);
        EXPECT_EQ(FilterPixelCountKey(QChar(c.typed)), expected) << "code " << int(c.typed);
    }
}

TEST(PixelCountFromText, ReadsWholeDecimalNumbersElseOne)
{
    const struct {
        const char16_t *text;
        int count;
    } cases[] = {
        {u"", 1},       {u"0", 0},      {u"1", 1},      {u"7", 7},         {u"0042", 42},
        {u"9999", 9999}, {u"abc", 1},   {u"12a", 1},    {u"a12", 1},       {u" 5", 1},
        {u"-3", 1},     {u"+3", 1},     {u"\u0663", 1}, {u"1.5", 1},
        // Above the field maximum, however long, the count stays at the maximum.
        {u"10000", 9999}, {u"2147483648", 9999}, {u"99999999999999999999999999", 9999},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PixelCountFromText(QString::fromUtf16(c.text)), c.count) << QString::fromUtf16(c.text).toStdString();
}
