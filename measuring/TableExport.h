#pragma once

#include "MeasurementTable.h"

class QWidget;

// The table as a CSV file the user names, in the program's language's spreadsheet style; a
// failed write says why. False when nothing was written.
bool ExportTableAsCsv(QWidget *parent, const MeasurementTable &table);

// The table on the clipboard as tab-separated text, for pasting into a spreadsheet.
void CopyTable(const MeasurementTable &table);

// The decimal point of the language the program speaks.
QChar ProgramDecimalPoint();
