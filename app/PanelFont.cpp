/*
 * Builds the font by family name, first registering two files with the application when the family
 * is unknown; once it is known, later calls skip that.
 */
#include "PanelFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString Family = QStringLiteral("Tahoma");
const QString WineFonts = QStringLiteral("/usr/share/wine/fonts/");

} // namespace

QFont PanelFont()
{
    if (!QFontDatabase::families().contains(Family)) {
        for (const QString &file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")})
            QFontDatabase::addApplicationFont(WineFonts + file);
    }
    QFont font(Family);
    font.setPointSize(8);
    return font;
}
