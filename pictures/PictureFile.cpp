#include "PictureFile.h"

#include "SavedFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

const char *PictureFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "jpeg" : "png";
}

QString WritePictureFile(const QImage &picture, const QString &fileName)
{
    if (picture.isNull())
        return QStringLiteral("There is no picture to save.");
    // Encoded in memory first: a full disk then fails as a plain file write with the system's
    // reason, not inside the image encoder (whose error path also leaks its row buffer).
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const char *format = PictureFormatFor(fileName);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(95);  // a picture for a slide: JPEG's default of 75 smears thin outlines
    if (!writer.write(picture))
        return writer.errorString();
    return SaveFileAtomically(encoded, fileName);
}

QString ProposedPictureName(DisplayKind kind, const QDateTime &when, int magnification)
{
    QString name = QStringLiteral("veloran-%1-%2").arg(QLatin1String(ModelName(kind)),
                                                      when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    if (magnification > 1)
        name += QStringLiteral("-%1x").arg(magnification);
    return name + QStringLiteral(".png");
}
