#pragma once

#include "Lesson.h"

#include <QString>

// A lesson as the text of its file: keys in a fixed order, two spaces of indentation, one
// control per line, every number written so that it reads back as exactly the same number.
// Compact, with no spaces, no line breaks and no keys that read back the same when left out.
QString WriteLessonText(const Lesson &lesson, const QString &formatName, int formatVersion, bool compact = false);

// The shortest text that reads back as exactly this number (a negative zero reads back as zero:
// Qt's JSON reader keeps no sign on zero).
QString FormatDouble(double value);
// The same for a float that is read back through a double, as JSON numbers are.
QString FormatFloat(float value);
