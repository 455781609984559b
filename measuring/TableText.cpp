/*
 * Turns a measurement table into text for spreadsheets. Fields builds the header and rows once for
 * both formats, so they agree in content and differ only in how fields are separated and
 * protected. A table without rows still yields its header line.
 */
#include "TableText.h"

#include "NumberText.h"

#include <QStringList>

namespace {

// The header row and each point's row, field by field.
std::vector<QStringList> Fields(const MeasurementTable &table, QChar decimalPoint)
{
    std::vector<QStringList> lines;
    QStringList header;
    for (const Quantity &quantity : table.Columns())
        header << HeaderText(quantity);
    lines.push_back(header);
    for (const MeasuredRow &row : table.Rows()) {
        QStringList fields;
        for (const double value : row)
            fields << FileText(value, decimalPoint);
        lines.push_back(fields);
    }
    return lines;
}

QString CsvField(const QString &field, QChar separator)
{
    // Spaces at either end show as a difference in length after trimming.
    const bool quoted = field.contains(separator) || field.contains(QLatin1Char('"')) ||
                        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                        field.trimmed().size() != field.size();
    if (!quoted)
        return field;
    QString escaped = field;
    // Quotes inside are doubled before the outer ones are added: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

SpreadsheetStyle SpreadsheetStyleOf(const QLocale &locale)
{
    const QChar decimalPoint = locale.decimalPoint().at(0);
    // The separator must differ from the decimal point: with a comma for both, 1,5 and 2,5 would
    // read as four fields instead of 1,5;2,5.
    return {decimalPoint == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(','), decimalPoint};
}

QByteArray CsvText(const MeasurementTable &table, SpreadsheetStyle style)
{
    QString text;
    for (const QStringList &fields : Fields(table, style.decimalPoint)) {
        QStringList written;
        for (const QString &field : fields)
            written << CsvField(field, style.separator);
        text += written.join(style.separator) + QStringLiteral("\r\n");
    }
    // The mark is already in UTF-8 bytes, so it goes in front after the conversion.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString TabSeparatedText(const MeasurementTable &table, QChar decimalPoint)
{
    QString text;
    // Each line is a copy, since its fields are changed in place.
    for (QStringList fields : Fields(table, decimalPoint)) {
        for (QString &field : fields) {
            field.replace(QLatin1Char('\t'), QLatin1Char(' '));
            field.replace(QLatin1Char('\r'), QLatin1Char(' '));
            field.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
