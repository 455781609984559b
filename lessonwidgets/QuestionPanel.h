#pragma once

#include "Lesson.h"
#include "LessonLimits.h"

#include <QWidget>
#include <array>
#include <optional>

class NumberAnswerField;
class QGridLayout;
class QLabel;
class QPushButton;

// A step's question on the lesson bar: the answers as buttons (or keys 1, 2, ...); choosing one
// marks it right or wrong and shows its feedback. A question that asks for a number has a field.
class QuestionPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuestionPanel(QWidget *parent = nullptr);

    // Hidden when the step asks nothing; every answer unmarked again.
    void ShowQuestion(const Question *question, const QString &language);
    // From 0; an answer the question does not have is ignored. Returns whether one was chosen.
    bool Choose(int index);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static constexpr int MostShown = MostAnswers;
    QPushButton *AnswerButton(int index) const { return m_answers[index]; }
    QString FeedbackText() const;
    NumberAnswerField *NumberField() const { return m_number; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Mark(int index);
    int ColumnsFor(int width) const;
    void PlaceAnswers(int columns);

    std::optional<Question> m_question;
    QString m_language;
    int m_chosen = -1;
    QLabel *m_text;
    QGridLayout *m_grid;
    int m_columns = 0;
    std::array<QPushButton *, MostShown> m_answers;
    QLabel *m_feedback;
    NumberAnswerField *m_number;
};
