/*
 * Gives the panel's 8 point font, first registering the substitute files with Qt if the system
 * lacks the family.
 */
#include "PanelFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString Family = QStringLiteral("Tahoma");

} // namespace

QFont PanelFont()
{
    if (!QFontDatabase::families().contains(Family)) {
        for (const QString &file : TahomaSubstituteFiles())
            QFontDatabase::addApplicationFont(file);
    }
    QFont font(Family);
    font.setPointSize(8);
    return font;
}
