/*
 * Sends a measurement table out as a CSV file or as clipboard text, both with the decimal point of
 * the program's language. The export asks for a name, writes the file, then either reports the
 * path to WrittenFiles or shows the failure.
 */
#include "TableExport.h"

#include "FileToWrite.h"
#include "Language.h"
#include "PlainMessage.h"
#include "SavedFile.h"
#include "TableText.h"
#include "WrittenFiles.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

bool ExportTableAsCsv(QWidget *parent, const MeasurementTable &table)
{
    const QString title = QCoreApplication::translate("TableExport", "Export CSV");
    const QString fileName = ChooseFileToWrite(
        parent, {title, {QCoreApplication::translate("TableExport", "CSV table (*.csv)")},
                 WrittenFiles::Instance().ProposedPath(WrittenKind::Table, QString(),
                                                       QCoreApplication::translate("TableExport", "measurements.csv"))});
    // Without a name the export ends quietly, with no message.
    if (fileName.isEmpty())
        return false;
    const QString failure = SaveFileAtomically(CsvText(table, SpreadsheetStyleOf(QLocale(ProgramLanguage()))), fileName);
    // An empty text means success, and only then is the path reported.
    if (failure.isEmpty()) {
        WrittenFiles::Instance().Report(WrittenKind::Table, fileName);
        return true;
    }
    // Both texts go into one arg call, so a "%2" within the path is not replaced.
    ShowPlainMessage(parent, QMessageBox::Warning, title,
                     QCoreApplication::translate("TableExport", "The table could not be saved as\n%1\n\n%2")
                         .arg(QDir::toNativeSeparators(fileName), failure));
    return false;
}

void CopyTable(const MeasurementTable &table)
{
    QGuiApplication::clipboard()->setText(TabSeparatedText(table, ProgramDecimalPoint()));
}

QChar ProgramDecimalPoint()
{
    return QLocale(ProgramLanguage()).decimalPoint().at(0);
}
