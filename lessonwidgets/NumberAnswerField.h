#pragma once

#include "Lesson.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The answer to a question that asks for a number: a field with the unit beside it, answered
// with Enter or Check. Below it the verdict, and after a wrong number the right value; what is
// no number is answered with a hint and counts as no answer.
class NumberAnswerField : public QWidget {
    Q_OBJECT
public:
    explicit NumberAnswerField(QWidget *parent = nullptr);

    // An empty field and no verdict.
    void ShowNumber(const NumberAnswer &number, const QString &language);
    // Whether the field held a number, which is then answered.
    bool Check();

    QLineEdit *Field;
    QLabel *UnitLabel;
    QPushButton *CheckButton;
    QLabel *Feedback;

private:
    NumberAnswer m_number;
    QString m_language;
};
