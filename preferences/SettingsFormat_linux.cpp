/*
 * Picks the program's own text format for its stored choices.
 */
#include "SettingsFormat.h"

QSettings::Format ProgramSettingsFormat()
{
    return SettingsFileFormat();
}
