/*
 * Checks the whole-number reading behind the spin fields, then a live SpinEdit under simulated
 * typing. The field tolerates unfinished text while it is edited and corrects it into its range
 * when editing ends.
 */
#include "SpinEdit.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(ReadWholeNumber, DigitsOnlyOtherwiseTheFallbackAndNeverBeyondTheLimit)
{
    struct Case {
        const char *text;
        int expected;
    };
    // The fallback 1 replaces any text that is not purely ASCII digits, so "3x" does not read as
    // 3. A number above the limit becomes 9999, even one too long for an int, while 0 is returned
    // as it is.
    const Case cases[] = {
        {"7", 7},       {"10", 10},   {"0", 0},          {"", 1},
        {"  ", 1},      {"-", 1},     {"-3", 1},         {"3x", 1},
        {"+4", 1},      {"0x10", 1},  {"9999", 9999},    {"10000", 9999},
        {"99999999999999999999999", 9999},               {"٣", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadWholeNumber(QString::fromUtf8(c.text), 1, 9999), c.expected) << c.text;
}

TEST(SpinEdit, KeepsWhatIsTypedUntilItLosesTheFocusThenComesIntoRange)
{
    struct Case {
        const char *typed;
        int whileTyping;
        int afterwards;
    };
    // The letters of "abc" never enter the field, so it behaves like the empty case and reads 1.
    const Case cases[] = {{"0", 0, 1}, {"", 1, 1}, {"42", 42, 42}, {"123456", 9999, 9999}, {"abc", 1, 1}};
    for (const Case &c : cases) {
        SpinEdit field(1, 9999, 5);
        field.show();
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field.TextValue(), c.whileTyping) << c.typed;
        QTest::keyClick(&field, Qt::Key_Return);  // editing finished, as when the focus leaves
        field.clearFocus();
        EXPECT_EQ(field.TextValue(), c.afterwards) << c.typed;
        EXPECT_EQ(field.value(), c.afterwards) << c.typed;
    }
}
