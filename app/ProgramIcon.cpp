#include "ProgramIcon.h"

#include <QDir>

QIcon ProgramIcon()
{
    // One file per size; QIcon reads each file's size and picks the nearest for each use.
    const QDir folder(QStringLiteral(":/veloran/icons"));
    QIcon icon;
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}))
        icon.addFile(folder.filePath(name));
    return icon;
}
