#include "ProgramIcon.h"

#include "PngFile.h"

#include <QDir>
#include <QPixmap>

std::vector<QImage> ProgramIconImages()
{
    // One file per size; QIcon picks the nearest size for each use.
    const QDir folder(QStringLiteral(":/veloran/icons"));
    std::vector<QImage> images;
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}))
        images.push_back(ReadPng(folder.filePath(name)));
    return images;
}

QIcon ProgramIcon(const std::vector<QImage> &images)
{
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
