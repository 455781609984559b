#pragma once

#include <QSettings>

// The settings file's format: the INI text Qt writes for Veloran's choices, a "[General]" section
// of key=value lines (other sections after it), read and written by the program itself. Qt's own
// INI writer does not see the file's last write fail, so a full disk left an empty or cut-off
// settings file; this one reports it, and the old file stays as it was. Values are kept as
// written, unescaped: the program's own are plain names, and a line it does not write (another
// version's, or edited by hand) goes back into the file as it was read. Registered on first use.
QSettings::Format SettingsFileFormat();

// The format the program keeps its choices in: SettingsFileFormat on Linux; on Windows the
// registry, where Qt keeps them natively and no file can be cut short.
QSettings::Format ProgramSettingsFormat();
