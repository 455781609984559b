#pragma once

#include "DisplayKind.h"

#include <QDateTime>
#include <QImage>
#include <QString>

// JPEG when the name ends in .jpg or .jpeg (any case), PNG for every other name.
const char *PictureFormatFor(const QString &fileName);

// Encodes the picture and writes it atomically (SaveFileAtomically). Returns an empty string on
// success, otherwise why it failed, for the user.
QString WritePictureFile(const QImage &picture, const QString &fileName);

// veloran-<model>-<date>-<time>.png, with -2x or -4x before the suffix when magnified.
QString ProposedPictureName(DisplayKind kind, const QDateTime &when, int magnification);

