#pragma once

#include "Lesson.h"
#include "LessonLimits.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks the class a question on a step: its text and up to MostAnswers answers, each with whether it is
// right and what a student who chooses it is told, in one language; the others stay as they are.
// Or, ticked, a number to type: its right value, how far from it still counts, and its unit.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    QuestionDialog(QWidget *parent, std::optional<Question> question, const QString &language);

    // After Accepted: the step's question, or none when it was removed.
    const std::optional<Question> &Result() const { return m_result; }

    static constexpr int Rows = MostAnswers;
    QLineEdit *QuestionField;
    std::array<QLineEdit *, Rows> AnswerFields;
    std::array<QCheckBox *, Rows> RightBoxes;
    std::array<QLineEdit *, Rows> FeedbackFields;
    QCheckBox *NumberBox;
    QLineEdit *ValueField;
    QLineEdit *ToleranceField;
    QLineEdit *UnitField;
    QPushButton *RemoveButton;
    QLabel *ProblemLabel;

    void accept() override;

private:
    // The number of the fields, or why there is none.
    std::optional<NumberAnswer> TypedNumber(QString &problem) const;

    std::optional<Question> m_original;
    QString m_language;
    std::optional<Question> m_result;
};
