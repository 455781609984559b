#pragma once

#include <QByteArray>
#include <QImage>

// A run-length encoded true-colour TGA (type 10) of the image, top row stored first and the
// origin flag saying so. With alpha the 32-bit pixels carry the image's premultiplied values,
// which is what the scenes' GL_ONE blending expects; without, 24 bits.
QByteArray EncodeTga(const QImage &image, bool withAlpha);
