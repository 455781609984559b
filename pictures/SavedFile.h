#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a temporary file in the target's folder and renames it over the target only
// once it is complete, so a failed write leaves the target as it was and nothing beside it.
// Returns an empty string on success, otherwise why it failed, for the user.
QString SaveFileAtomically(const QByteArray &bytes, const QString &fileName);
