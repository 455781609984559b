/*
 * Checks how a table of measurements becomes text for spreadsheets and the clipboard, and how rows
 * are added and taken back. The CSV tests work in two ways: some compare exact bytes, others send
 * the output through ReadCsv, a small independent parser, and compare the fields with the table.
 * Separator and decimal point travel together in a SpreadsheetStyle, which can be derived from a
 * locale. Tab-separated text follows different rules, replacing awkward characters where CSV
 * quotes them.
 */
#include "TableText.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A CSV file read as a spreadsheet reads it: fields between separators, quoted fields with
// doubled quotes inside, records ending in CR LF.
std::vector<QStringList> ReadCsv(const QByteArray &bytes, QChar separator)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // The byte order mark is required, not optional. EXPECT is used throughout this function
    // because gtest's ASSERT macros return without a value and do not compile in a function that
    // returns one.
    EXPECT_TRUE(bytes.startsWith(bom));
    const QString text = QString::fromUtf8(bytes.mid(bom.size()));
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            // The doubled quote has to be tested before the closing one. In "say ""x""" each pair
            // yields one quote character, and the last single quote ends the field.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Inside quotes separators and line breaks are plain text, which lets a heading
                // span two lines without ending the record.
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            record << field;
            field.clear();
        } else if (c == '\r') {
            EXPECT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << "a record ends in CR LF";
            record << field;
            field.clear();
            records.push_back(record);
            record.clear();
            // Steps over the line feed of the pair, which would otherwise reach the last branch
            // and be reported as a bare one.
            ++at;
        } else {
            EXPECT_NE(c, QChar('\n')) << "a bare line feed outside quotes";
            field += c;
        }
    }
    // The final CR LF has just cleared both, so anything left over means that the text stopped in
    // the middle of a record.
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the last record ends in CR LF";
    return records;
}

MeasurementTable DeflectionTable()
{
    MeasurementTable table({{"U_A", "V", 0}, {"U_y", "V", 1}, {"y", "mm", 2}});
    table.Add({2000, 50, 3.515625});
    table.Add({2000, 100, 7.03125});
    table.Add({4000, -150.5, -0.1});
    // Awkward magnitudes: a third has no finite decimal form, 1e-7 invites an exponent and
    // 12345678.25 invites group separators. The values have to read back as numbers all the same.
    table.Add({1.0 / 3, 1e-7, 12345678.25});
    return table;
}

} // namespace

TEST(CsvText, ReadsBackInEitherLanguage)
{
    struct Case {
        const char *language;
        QChar separator;
        QChar decimalPoint;
    };
    const Case cases[] = {{"de", ';', ','}, {"en", ',', '.'}, {"en_GB", ',', '.'}, {"de_AT", ';', ','}};
    const MeasurementTable table = DeflectionTable();
    for (const Case &c : cases) {
        const SpreadsheetStyle style = SpreadsheetStyleOf(QLocale(c.language));
        ASSERT_EQ(style.separator, c.separator) << c.language;
        ASSERT_EQ(style.decimalPoint, c.decimalPoint) << c.language;
        const std::vector<QStringList> records = ReadCsv(CsvText(table, style), c.separator);
        // One record more than there are rows, for the header. Asserting it first keeps the
        // indexing below within bounds.
        ASSERT_EQ(records.size(), table.Rows().size() + 1) << c.language;
        EXPECT_EQ(records[0], QStringList({"U_A (V)", "U_y (V)", "y (mm)"})) << c.language;
        // Twelve digits, read with the language's own number format.
        const QLocale spreadsheet(c.language);
        for (size_t row = 0; row < table.Rows().size(); ++row) {
            ASSERT_EQ(records[row + 1].size(), 3) << c.language << " row " << row;
            for (int column = 0; column < 3; ++column) {
                const QString field = records[row + 1][column];
                bool number = false;
                const double value = table.Rows()[row][static_cast<size_t>(column)];
                // The tolerance is relative, so 1e-7 is held to as many digits as 12345678.25. The
                // flag checked next tells a field that could not be parsed from one that was
                // merely inaccurate.
                EXPECT_NEAR(spreadsheet.toDouble(field, &number), value, std::fabs(value) * 1e-12)
                    << c.language << ": " << field.toStdString();
                EXPECT_TRUE(number) << c.language << ": " << field.toStdString();
            }
        }
    }
}

TEST(CsvText, TheGermanFileHasSemicolonsAndDecimalCommas)
{
    MeasurementTable table({{"U_y", "V"}, {"y", "mm"}});
    table.Add({12.5, 0.875});
    table.Add({-25, -1.75});
    // A hex escape takes in as many hex digits as follow it. It ends here because U is not one; a
    // heading starting with A to F would need the literal split after the mark.
    EXPECT_EQ(CsvText(table, {';', ','}), QByteArray("\xEF\xBB\xBFU_y (V);y (mm)\r\n12,5;0,875\r\n-25;-1,75\r\n"));
    EXPECT_EQ(CsvText(table, {',', '.'}), QByteArray("\xEF\xBB\xBFU_y (V),y (mm)\r\n12.5,0.875\r\n-25,-1.75\r\n"));
}

TEST(CsvText, QuotesFieldsThatWouldBreakTheRow)
{
    // The headings hold either style's separator, quotes, a line feed, a leading space and
    // characters beyond ASCII. An empty unit leaves the bare name without brackets.
    MeasurementTable table({{"a;b", "V"}, {"say \"x\"", "mm"}, {"two\nlines", ""}, {" padded", ""}, {"1/√U_A", "1/√V"}, {"a,b", ""}});
    table.Add({1.5, 2, 3, 4, 5, 6});
    // Both styles have to give the same headings back, although "a;b" clashes with the separator
    // only in the first and "a,b" only in the second.
    for (const SpreadsheetStyle style : {SpreadsheetStyle{';', ','}, SpreadsheetStyle{',', '.'}}) {
        const std::vector<QStringList> records = ReadCsv(CsvText(table, style), style.separator);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0], QStringList({"a;b (V)", "say \"x\" (mm)", "two\nlines", " padded", QString::fromUtf8("1/√U_A (1/√V)"), "a,b"}));
        EXPECT_EQ(records[1].value(0), style.decimalPoint == ',' ? "1,5" : "1.5");
    }
    // A number with a decimal comma is a field of its own under semicolons, quoted under commas.
    EXPECT_TRUE(CsvText(table, {',', ','}).contains("\"1,5\""));
}

TEST(CsvText, AnEmptyTableIsItsHeader)
{
    EXPECT_EQ(CsvText(MeasurementTable(std::vector<Quantity>{{"I", "A"}}), {',', '.'}), QByteArray("\xEF\xBB\xBFI (A)\r\n"));
}

TEST(TabSeparatedText, RowsOfTabSeparatedFieldsForTheClipboard)
{
    MeasurementTable table({{"U_y", "V"}, {"y", "mm"}, {"odd\tname", "with\nbreak"}});
    table.Add({12.5, 0.875, 1});
    // Not-a-number becomes an empty field, but its tab stays, so the row keeps three columns.
    table.Add({-25, -1.75, std::numeric_limits<double>::quiet_NaN()});
    // The tab and the line feed in the headings turn into spaces. Rows end in a plain line feed
    // and no byte order mark is written, unlike in the CSV.
    EXPECT_EQ(TabSeparatedText(table, ',').toStdString(),
              "U_y (V)\ty (mm)\todd name (with break)\n12,5\t0,875\t1\n-25\t-1,75\t\n");
    EXPECT_EQ(TabSeparatedText(table, '.').toStdString(),
              "U_y (V)\ty (mm)\todd name (with break)\n12.5\t0.875\t1\n-25\t-1.75\t\n");
}

TEST(MeasurementTable, UndoTakesBackTheLastPointAndClearAll)
{
    MeasurementTable table({{"U_y", "V"}, {"y", "mm"}});
    EXPECT_FALSE(table.UndoLast());
    table.Add({1, 2});
    table.Add({3, 4});
    table.Add({5});  // a short row gets an empty cell
    ASSERT_EQ(table.Rows().size(), 3u);
    // Needs isnan because a NaN never equals itself; rows can be compared as a whole only once
    // this one has been undone.
    EXPECT_TRUE(std::isnan(table.Rows()[2][1]));
    EXPECT_TRUE(table.UndoLast());
    EXPECT_EQ(table.Rows(), (std::vector<MeasuredRow>{{1, 2}, {3, 4}}));
    table.Clear();
    EXPECT_TRUE(table.Rows().empty());
    // Clearing cannot be undone: UndoLast finds no row and returns false, as it did on the new
    // table. The columns survive.
    EXPECT_FALSE(table.UndoLast());
    EXPECT_EQ(table.Columns().size(), 2u);
}
