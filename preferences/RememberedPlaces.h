#pragma once

#include <QByteArray>

class QSettings;
class WrittenFiles;

// Where things were at the end of the last run: the main window's place and size (as Qt's
// saveGeometry gives them) and the folder each kind of file last went to.
QByteArray ReadWindowPlacement(const QSettings &settings);
void WriteWindowPlacement(QSettings &settings, const QByteArray &placement);

// The folders the settings hold go to files; every folder used from now on goes to the settings.
void RememberFolders(QSettings &settings, WrittenFiles &files);
