#pragma once

#include <QFile>
#include <QString>

// Opens a file for reading only if it is a regular file (after links), so that reading it ends:
// a FIFO, a device or a socket is refused before anything waits on it. Returns why it did not
// open, in the words of a lesson's refusal, or empty.
QString OpenRegularFile(const QString &path, QFile &file);
