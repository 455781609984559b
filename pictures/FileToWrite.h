#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a save dialog offers. Each name filter's first pattern gives the ending a name typed
// without one gets while that filter is selected: "PNG image (*.png)" gives ".png".
struct FileToWriteRequest {
    QString title;
    QStringList nameFilters;
    QString proposed;  // a path, or a name alone (in the current folder); its ending selects the filter
};

// Asks for a file to write through a save dialog. The ending is added before anything is checked,
// and a file that is there already is replaced only when the user says so (in plain text: the
// name may be anything). Empty when the user cancels.
QString ChooseFileToWrite(QWidget *parent, const FileToWriteRequest &request);

// True when nothing is at fileName, or the user agrees to replace what is; for a name typed into
// a field. A folder is left to the writer, which refuses it with its own reason.
bool MayWriteFile(QWidget *parent, const QString &title, const QString &fileName);
