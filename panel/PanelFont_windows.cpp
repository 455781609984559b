#include "PanelFont.h"

// Tahoma comes with every Windows.
QStringList TahomaSubstituteFiles()
{
    return {};
}
