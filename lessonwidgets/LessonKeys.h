#pragma once

#include "LessonLimits.h"

#include <Qt>

class QWidget;

enum class LessonKey { None, Next, Back, First, Last, Leave, Answer1, Answer2, Answer3, Answer4 };
// Keys 1, 2, ... choose the answers, one key for each answer a question may have.
static_assert(static_cast<int>(LessonKey::Answer4) - static_cast<int>(LessonKey::Answer1) + 1 == MostAnswers);

// From 0, the answer the key chooses; -1 for a key that is no answer's.
int AnswerOf(LessonKey key);

// What the widget with the keyboard focus does with keys itself.
struct KeyFocus {
    bool typing = false;        // a text field: every key is its own
    bool takesArrows = false;   // a track, a list, radio buttons, tabs...
    bool takesHomeEnd = false;  // a track or a list
    bool showsLesson = false;   // a model window or the lesson bar
};

// The step key a press means while a lesson plays, if any. Page Down and Page Up step from
// anywhere (a presenter's clicker sends them); the arrows and the answers' keys only where the
// lesson is looked at.
LessonKey LessonKeyFor(int key, Qt::KeyboardModifiers modifiers, const KeyFocus &focus);

// How the focus widget uses keys; lessonBar is the bar, which counts as the lesson's own place.
KeyFocus KeyFocusOf(const QWidget *focus, const QWidget *lessonBar);
