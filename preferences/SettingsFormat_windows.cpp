/*
 * Picks Qt's native format, which on Windows is the registry.
 */
#include "SettingsFormat.h"

QSettings::Format ProgramSettingsFormat()
{
    return QSettings::NativeFormat;
}
