#pragma once

#include "Lesson.h"

// A lesson open in the program: which step shows, and the teacher's changes to its steps.
class LessonPlayer {
public:
    explicit LessonPlayer(Lesson lesson = {});

    const Lesson &Content() const { return m_lesson; }
    int StepCount() const { return static_cast<int>(m_lesson.steps.size()); }
    // From 0; -1 while the lesson has no steps.
    int CurrentIndex() const { return m_current; }
    const LessonStep *CurrentStep() const;

    // Each returns whether the current step changed; at either end nothing moves.
    bool Next();
    bool Back();
    bool First();
    bool Last();

    // Editing. Every change that alters the lesson marks it modified.
    void AddStep(LessonStep step);     // after the current step, and shows it
    void UpdateStep(LessonStep step);  // the current step's state; its words and question stay
    void DeleteStep();                 // the one after it shows, or the one before at the end
    bool MoveEarlier();
    bool MoveLater();
    void SetLessonTitle(const QString &language, const QString &text);
    void SetStepTitle(const QString &language, const QString &text);
    void SetStepText(const QString &language, const QString &text);
    void SetStepQuestion(std::optional<Question> question);  // none takes it away
    // The lesson as it was at an earlier moment of editing, showing the step it showed then.
    void Restore(Lesson lesson, int current);

    bool IsModified() const { return m_modified; }
    void MarkSaved() { m_modified = false; }

private:
    bool GoTo(int index);
    bool Swap(int other);

    Lesson m_lesson;
    int m_current;
    bool m_modified = false;
};

// The text in exactly that language, without falling back, for editing.
QString TextIn(const LocalText &text, const QString &language);
// Sets the language's text; an empty text takes the language out, so a file keeps no empty texts.
bool SetTextIn(LocalText &text, const QString &language, const QString &value);
