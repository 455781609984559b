#pragma once

#include <QString>
#include <QStringList>

// The lesson files the user opened or saved last, newest first, remembered between runs in the
// settings file beside the language and colours. Built-in lessons have a list of their own.
QStringList RecentLessonFiles();
void RememberLessonFile(const QString &path);

constexpr int MostRecentLessons = 8;
