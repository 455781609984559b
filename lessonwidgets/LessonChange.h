#pragma once

#include "Lesson.h"

#include <QUndoCommand>
#include <functional>

// The lesson as it was at one moment of editing, and the step that showed then.
struct LessonSnapshot {
    Lesson lesson;
    int current = -1;

    bool operator==(const LessonSnapshot &) const = default;
};

// What typing into one of the editor's fields changes: one key after another in the same field
// of the same step is one change to undo, not one per letter.
enum class TypedField { None = -1, LessonTitle = 1, StepTitle, StepText };

// One change of the editor's, undone and redone by putting the lesson back as it was before or
// after. Made after the change is done: the first redo, on the stack's push, does nothing.
class LessonChange : public QUndoCommand {
public:
    using Restore = std::function<void(const LessonSnapshot &)>;
    LessonChange(LessonSnapshot before, LessonSnapshot after, TypedField field, Restore restore);

    void undo() override;
    void redo() override;
    int id() const override { return static_cast<int>(m_field); }
    bool mergeWith(const QUndoCommand *other) override;

private:
    LessonSnapshot m_before;
    LessonSnapshot m_after;
    TypedField m_field;
    Restore m_restore;
    bool m_done = true;
};
