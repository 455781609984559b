#pragma once

#include "HandoutOptions.h"
#include "Lesson.h"

#include <QString>
#include <functional>

// Told after each piece of the handout (a step, a question's answers) how many of how many are
// done; false stops the handout, which then writes nothing.
using HandoutProgress = std::function<bool(int done, int total)>;

// Writes the lesson as a PDF to print for the class: its title, then each step with its number,
// title, picture and text, never split over two pages unless it is longer than one; the steps'
// questions with an empty box before each answer, and every question's answers on the last
// pages. Pictures are drawn at 300 dpi at their printed size, texts stay text. The PDF is made in
// memory and written atomically. Returns an empty string on success, otherwise why it failed or
// that it was stopped, for the user.
QString WriteHandout(const Lesson &lesson, const HandoutOptions &options, const QString &path,
                     const HandoutProgress &progress = {});
