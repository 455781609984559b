#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Asks where to save the picture, as PNG or JPEG, under that title from the proposed name, and
// writes it; a failed write says why. The file written, or empty when the user cancelled or the
// write failed.
QString SavePictureAs(QWidget *parent, const QImage &picture, const QString &title, const QString &proposed);

// Where a picture is proposed: the folder the last one went to, else the user's pictures folder,
// else the home folder.
QString PicturesFolder();
