#pragma once

#include "Lesson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lessons as .veloran files: UTF-8 JSON, described in docs/lessons.md.

struct LessonLoad {
    Lesson lesson;
    QString error;  // empty when loaded; otherwise names the file, the step and what is wrong
};

// Reads and checks a whole file; a refused file yields no lesson at all.
LessonLoad LoadLessonFile(const QString &path);
// The same for bytes already read; fileName is what the error calls the file.
LessonLoad ParseLesson(const QByteArray &bytes, const QString &fileName);

// The file's bytes for a lesson, one key a line unless that is too large for a file; ParseLesson
// gives back exactly the same lesson.
QByteArray LessonJson(const Lesson &lesson);
// Writes atomically (nothing changes when it fails); returns the error, or empty.
QString SaveLessonFile(const Lesson &lesson, const QString &path);

// The lessons that come with the program, found beside it as its images are.
QStringList BuiltInLessonFiles();
