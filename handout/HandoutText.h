#pragma once

#include "Lesson.h"
#include "MeasurementTable.h"

#include <QString>
#include <memory>

class QPaintDevice;
class QTextDocument;

// The handout's texts, each a document laid out for the device at its printable width. Titles,
// questions and answers are inserted as plain text; a step's text goes through SetStepMarkdown.
class HandoutText {
public:
    HandoutText(QPaintDevice &device, double width, QString language);

    std::unique_ptr<QTextDocument> LessonTitle(const Lesson &lesson) const;
    // Only the number where the step goes on under the title of the step printed before it.
    std::unique_ptr<QTextDocument> StepHeading(int number, const LessonStep &step, const LessonStep *before = nullptr) const;
    // The step's text, then its question with an empty box before each answer.
    std::unique_ptr<QTextDocument> StepBody(const LessonStep &step) const;
    // The heading of the answers' pages; then each question's answers: which are right, and what
    // a student who chooses one is told. One document a question, so that a long lesson's answers
    // cost each question's own layout, not one of all of them cut again on every page.
    std::unique_ptr<QTextDocument> AnswersHeading() const;
    // A worksheet's table: a column a quantity, headed with its unit, then the points with their
    // quantities' decimals, or, without points, empty rows to write them in by hand.
    std::unique_ptr<QTextDocument> MeasurementTable(const std::vector<Quantity> &columns, const std::vector<MeasuredRow> &rows) const;
    std::unique_ptr<QTextDocument> AnswersOf(int stepNumber, const Question &question) const;

private:
    std::unique_ptr<QTextDocument> Document(double pointSize) const;

    QPaintDevice &m_device;
    double m_width;
    QString m_language;
};
