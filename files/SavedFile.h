#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writes the bytes to a temporary file in the target's folder and renames it over the target only
// once it is complete, so a failed write leaves the target as it was and nothing beside it.
// Returns an empty string on success, otherwise why it failed, for the user.
QString SaveFileAtomically(const QByteArray &bytes, const QString &fileName);

// Why SaveFileAtomically could not write a file of that name now, or an empty string: for a file
// made at length, so that a name that cannot be written fails before the work. Leaves nothing.
QString WhyNotWritable(const QString &fileName);

// Writes the bytes into the open file and out of Qt's buffer, so that a disk that cannot hold them
// is found now rather than when the file is closed, where Qt (QSaveFile::commit included) does
// not report it. Returns an empty string on success, otherwise why it failed.
QString WriteWhole(QFileDevice &file, const QByteArray &bytes);
