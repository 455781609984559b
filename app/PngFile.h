#pragma once

#include <QImage>
#include <QString>

// A PNG file read by the toolkit's own reader, without first asking each image plugin whether it
// reads PNG too: loading the plugins costs more than decoding a small picture. Thread-safe.
QImage ReadPng(const QString &file);
