/*
 * Decides which lesson step, if any, a key press means. KeyFocusOf looks at the focused widget and
 * its parents to see which keys that widget needs itself, LessonKeyFor weighs the press against
 * that answer, and AnswerOf turns an answer key into an index. All three are free functions that
 * keep no state between presses.
 */
#include "LessonKeys.h"

#include "DisplayWindow.h"
#include "TextInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QButtonGroup>

LessonKey LessonKeyFor(int key, Qt::KeyboardModifiers modifiers, const KeyFocus &focus)
{
    // The keypad bit is masked out, so keypad keys count like the main ones; Shift, Ctrl or Alt
    // makes the press no step key.
    if (focus.typing || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return LessonKey::None;
    switch (key) {
    case Qt::Key_PageDown: return LessonKey::Next;
    case Qt::Key_PageUp: return LessonKey::Back;
    case Qt::Key_Escape: return LessonKey::Leave;
    case Qt::Key_Right: return focus.showsLesson && !focus.takesArrows ? LessonKey::Next : LessonKey::None;
    case Qt::Key_Left: return focus.showsLesson && !focus.takesArrows ? LessonKey::Back : LessonKey::None;
    case Qt::Key_Home: return focus.takesHomeEnd ? LessonKey::None : LessonKey::First;
    case Qt::Key_End: return focus.takesHomeEnd ? LessonKey::None : LessonKey::Last;
    default: break;
    }
    // With the lesson in focus, Key_3 gives Answer1 + 2, which is Answer3; this relies on the
    // answers being consecutive in the enum.
    if (focus.showsLesson && key >= Qt::Key_1 && key < Qt::Key_1 + MostAnswers)
        return static_cast<LessonKey>(static_cast<int>(LessonKey::Answer1) + key - Qt::Key_1);
    return LessonKey::None;
}

int AnswerOf(LessonKey key)
{
    // Answer3 gives 2; the keys listed before Answer1 come out negative and return -1.
    const int answer = static_cast<int>(key) - static_cast<int>(LessonKey::Answer1);
    return answer >= 0 && answer < MostAnswers ? answer : -1;
}

KeyFocus KeyFocusOf(const QWidget *focus, const QWidget *lessonBar)
{
    KeyFocus result;
    if (!focus)
        return result;
    result.typing = TakesTyping(focus);
    const bool track = qobject_cast<const QAbstractSlider *>(focus) || focus->inherits("ColorTrackBar");
    const bool list = qobject_cast<const QAbstractItemView *>(focus) != nullptr;
    const auto *button = qobject_cast<const QAbstractButton *>(focus);
    const bool groupedButton = button && (button->autoExclusive() || button->group());
    result.takesArrows = track || list || groupedButton;  // the page tabs are a group too
    result.takesHomeEnd = track || list;
    // The walk starts at the focus widget itself, so the bar, a model window and whatever sits
    // inside them count.
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget())
        if (widget == lessonBar || qobject_cast<const DisplayWindow *>(widget))
            result.showsLesson = true;
    return result;
}
