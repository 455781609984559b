/*
 * Keeps a lesson together with the index of the step on show. Movement goes through GoTo, which
 * checks the range and leaves the modified mark alone; the editing methods set that mark. The
 * index is -1 exactly while there are no steps, so whatever adds, removes or replaces steps must
 * set it again.
 */
#include "LessonPlayer.h"

#include <algorithm>
#include <utility>

// m_lesson is declared before m_current and so is filled first; the index depends on that order.
LessonPlayer::LessonPlayer(Lesson lesson) : m_lesson(std::move(lesson)), m_current(m_lesson.steps.empty() ? -1 : 0) {}

const LessonStep *LessonPlayer::CurrentStep() const
{
    return m_current < 0 ? nullptr : &m_lesson.steps[m_current];
}

bool LessonPlayer::GoTo(int index)
{
    // Covers an empty lesson too: Next asks for 0 and Last for -1, both out of range.
    if (index < 0 || index >= StepCount() || index == m_current)
        return false;
    m_current = index;
    return true;
}

bool LessonPlayer::Next() { return GoTo(m_current + 1); }
bool LessonPlayer::Back() { return GoTo(m_current - 1); }
bool LessonPlayer::First() { return GoTo(0); }
bool LessonPlayer::Last() { return GoTo(StepCount() - 1); }

void LessonPlayer::AddStep(LessonStep step)
{
    // Without steps m_current is -1, so this inserts at the beginning and the index becomes 0.
    m_lesson.steps.insert(m_lesson.steps.begin() + (m_current + 1), std::move(step));
    ++m_current;
    m_modified = true;
}

void LessonPlayer::UpdateStep(LessonStep step)
{
    if (m_current < 0)
        return;
    LessonStep &current = m_lesson.steps[m_current];
    // What the update must not touch is copied over before the comparison below, so an update that
    // changes nothing leaves the lesson unmodified.
    step.title = current.title;
    step.text = current.text;
    step.question = current.question;
    step.page = current.page;
    // A plot of another model, or of the other LCD experiment, would refuse the step.
    step.plot = current.plot;
    if (step.plot && !ResolveStep(step).error.isEmpty())
        step.plot.reset();
    if (step == current)
        return;
    current = std::move(step);
    m_modified = true;
}

void LessonPlayer::DeleteStep()
{
    if (m_current < 0)
        return;
    m_lesson.steps.erase(m_lesson.steps.begin() + m_current);
    // Deleting the last of three steps moves the index from 2 to 1; deleting the only step leaves
    // -1.
    if (m_current >= StepCount())
        m_current = StepCount() - 1;
    m_modified = true;
}

bool LessonPlayer::Swap(int other)
{
    if (m_current < 0 || other < 0 || other >= StepCount())
        return false;
    std::swap(m_lesson.steps[m_current], m_lesson.steps[other]);
    m_current = other;
    m_modified = true;
    return true;
}

bool LessonPlayer::MoveEarlier() { return Swap(m_current - 1); }
bool LessonPlayer::MoveLater() { return Swap(m_current + 1); }

void LessonPlayer::SetLessonTitle(const QString &language, const QString &text)
{
    m_modified |= SetTextIn(m_lesson.title, language, text);
}

void LessonPlayer::SetStepTitle(const QString &language, const QString &text)
{
    if (m_current >= 0)
        m_modified |= SetTextIn(m_lesson.steps[m_current].title, language, text);
}

void LessonPlayer::SetStepText(const QString &language, const QString &text)
{
    if (m_current >= 0)
        m_modified |= SetTextIn(m_lesson.steps[m_current].text, language, text);
}

QString TextIn(const LocalText &text, const QString &language)
{
    return text.byLanguage.value(language);
}

void LessonPlayer::SetStepQuestion(std::optional<Question> question)
{
    if (m_current < 0 || m_lesson.steps[m_current].question == question)
        return;
    m_lesson.steps[m_current].question = std::move(question);
    m_modified = true;
}

void LessonPlayer::Restore(Lesson lesson, int current)
{
    m_lesson = std::move(lesson);
    // For an empty lesson both bounds are -1; otherwise the index is held between 0 and the last
    // step.
    m_current = std::clamp(current, m_lesson.steps.empty() ? -1 : 0, StepCount() - 1);
    m_modified = true;
}

bool SetTextIn(LocalText &text, const QString &language, const QString &value)
{
    // A missing language reads as empty, so clearing it counts as no change.
    if (TextIn(text, language) == value)
        return false;
    if (value.isEmpty())
        text.byLanguage.remove(language);
    else
        text.byLanguage.insert(language, value);
    return true;
}
