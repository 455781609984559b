/*
 * Keeps whole lessons from before and after a change, and undoes or redoes by handing one to a
 * callback.
 */
#include "LessonChange.h"

#include <utility>

LessonChange::LessonChange(LessonSnapshot before, LessonSnapshot after, TypedField field, Restore restore)
    : m_before(std::move(before)), m_after(std::move(after)), m_field(field), m_restore(std::move(restore))
{
}

void LessonChange::undo()
{
    m_restore(m_before);
}

void LessonChange::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_restore(m_after);
}

bool LessonChange::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const LessonChange *>(other);
    // A change that begins at another step stays its own entry.
    if (next->m_before.current != m_after.current)
        return false;
    m_after = next->m_after;
    return true;
}
