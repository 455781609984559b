#pragma once

#include "HandoutOptions.h"
#include "Lesson.h"

#include <QString>

// Writes the lesson as a PDF to print for the class: its title, then each step with its number,
// title, picture and text, never split over two pages unless it is longer than one; the steps'
// questions with an empty box before each answer, and every question's answers on the last
// page. Pictures are drawn at 300 dpi at their printed size, texts stay text. The file is written
// atomically. Returns an empty string on success, otherwise why it failed, for the user.
QString WriteHandout(const Lesson &lesson, const HandoutOptions &options, const QString &path);
