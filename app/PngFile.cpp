/*
 * Decodes one file as PNG; a failed read gives a null image.
 */
#include "PngFile.h"

#include <QImageReader>

QImage ReadPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
