#pragma once

#include "HandoutOptions.h"
#include "Lesson.h"

#include <QString>
#include <functional>

// Told after each piece of the handout (a step, a question's answers) how many of how many are
// done; false stops the handout, which then writes nothing.
using HandoutProgress = std::function<bool(int done, int total)>;

// Writes the lesson as a PDF to print for the class: its title, then each step with its number,
// title, picture and text, the picture beside the words where the paper is wide enough and once
// for neighbouring steps that show the model alike, never split over two pages unless it is
// longer than one; the steps' questions with an empty box before each answer, and every
// question's answers after the last step. Pictures are drawn at 300 dpi at their printed size, texts stay text. The PDF is made in
// memory and written atomically. Returns an empty string on success, otherwise why it failed or
// that it was stopped, for the user.
QString WriteHandout(const Lesson &lesson, const HandoutOptions &options, const QString &path,
                     const HandoutProgress &progress = {});
