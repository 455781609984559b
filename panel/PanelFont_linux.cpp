#include "PanelFont.h"

// Wine's Tahoma, from Debian's fonts-wine, outside the folders fontconfig searches.
QStringList TahomaSubstituteFiles()
{
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    return {folder + QStringLiteral("tahoma.ttf"), folder + QStringLiteral("tahomabd.ttf")};
}
