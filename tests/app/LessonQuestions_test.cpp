// A step's question on the lesson bar, answered by click and by key, and written in the editor.
#include "LessonFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "LessonFile.h"
#include "LessonLimits.h"
#include "LessonPlayer.h"
#include "QuestionDialog.h"
#include "QuestionPanel.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

const QByteArray AskingLesson = R"({"format": "veloran-lesson", "version": 2, "title": "Asking",
 "steps": [
  {"title": "Power", "model": "tube", "set": {"EinschaltenBtn": 1}, "seconds": 0,
   "question": {"text": {"en": "What leaves the cathode?", "de": "Was verlässt die Kathode?"},
    "answers": [{"text": "Light", "right": false, "feedback": "No: light does not bend in a field."},
                {"text": {"en": "Electrons", "de": "Elektronen"}, "right": true, "feedback": {"en": "Yes.", "de": "Ja."}},
                {"text": "Ions", "right": false}]}},
  {"title": "Next", "model": "tube", "seconds": 0}]})";

// The rows of a picture that hold dark ink (words, not the grey of a frame), between its
// left and right margins, as bands of consecutive rows; and whether ink reaches the margins.
struct Ink {
    int bands = 0;
    bool atTheSides = false;
};
Ink InkOf(const QImage &picture, int margin)
{
    Ink ink;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool row = false;
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) >= 90)
                continue;
            if (x < margin || x >= picture.width() - margin)
                ink.atTheSides = true;
            else
                row = true;
        }
        ink.bands += row && !inBand;
        inBand = row;
    }
    return ink;
}

// What a screen reader reads of a widget.
QString Heard(QWidget *widget, QAccessible::Text text = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

} // namespace

TEST_F(LessonTest, AQuestionsAnswersAreButtonsThatSayWhetherTheyAreRight)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(AskingLesson))) << refusals.join('\n').toStdString();
    Settle();
    QuestionPanel &panel = *bar().Questions;
    ASSERT_TRUE(panel.isVisible());
    // All of it inside the bar, not cut off below it.
    EXPECT_TRUE(bar().rect().contains(panel.geometry()));
    EXPECT_TRUE(panel.AnswerButton(2)->isVisible());
    EXPECT_FALSE(panel.AnswerButton(3)->isVisible());
    EXPECT_EQ(panel.AnswerButton(1)->text(), "2  Electrons");
    EXPECT_EQ(Heard(panel.AnswerButton(1)), "Electrons");

    QTest::mouseClick(panel.AnswerButton(0), Qt::LeftButton);
    EXPECT_EQ(panel.FeedbackText(), "Not right. No: light does not bend in a field.");
    EXPECT_EQ(Heard(panel.AnswerButton(0), QAccessible::Description), "chosen, not right");
    EXPECT_TRUE(panel.AnswerButton(0)->text().startsWith(QStringLiteral("\u2717")));

    // Keys 1 to 4 where the lesson is looked at: the model window here.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget *surface = form->BraunForm->Surface();
    surface->setFocus();
    Settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(panel.FeedbackText(), "Right. Yes.");
    EXPECT_EQ(Heard(panel.AnswerButton(1), QAccessible::Description), "chosen, right");
    EXPECT_EQ(Heard(panel.AnswerButton(0), QAccessible::Description), "") << "only the last choice is marked";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);  // no fourth answer: nothing happens
    EXPECT_EQ(panel.FeedbackText(), "Right. Yes.");

    // The presenter's keys still move on; a step without a question shows none.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    Settle();
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_FALSE(panel.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    Settle();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.FeedbackText(), "") << "a step shown again asks afresh";
}

TEST_F(LessonTest, ALongAnswerShowsWholeWithItsNumberOnSeveralLines)
{
    QString words;
    while (words.size() < MostAnswerCharacters)
        words += QStringLiteral("the beam bends towards the positive plate ");
    words.truncate(MostAnswerCharacters);
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(R"({"format": "veloran-lesson", "version": 2, "title": "Long",
     "steps": [{"title": "Beam", "model": "tube", "seconds": 0, "question": {"text": "Which way?",
      "answers": [{"text": ")" + words.toUtf8() + R"(", "right": true}, {"text": "Up", "right": false}]}}]})")))
        << refusals.join('\n').toStdString();
    Settle();
    const QuestionPanel &panel = *bar().Questions;
    QPushButton *button = panel.AnswerButton(0);
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(bar().rect().contains(panel.geometry()));
    EXPECT_TRUE(panel.rect().contains(button->geometry()));
    EXPECT_GE(button->height(), button->heightForWidth(button->width()));

    // As the class sees it: the number and the words in as many lines as they need, none of
    // them running off the button's sides.
    const QImage picture = button->grab().toImage();
    const int lines = static_cast<int>(std::ceil(button->fontMetrics().horizontalAdvance(button->text()) /
                                                 static_cast<double>(button->width())));
    const Ink ink = InkOf(picture, qRound(3 * picture.devicePixelRatio()));
    EXPECT_GE(ink.bands, lines);
    EXPECT_FALSE(ink.atTheSides);
    EXPECT_EQ(button->text(), "1  " + words);
    EXPECT_EQ(Heard(button), words);

    // Chosen by its key as before.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->BraunForm->Surface()->setFocus();
    Settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(panel.FeedbackText(), "Right.");
}

TEST_F(LessonTest, TheEditorAddsChangesAndRemovesAStepsQuestion)
{
    lessons().NewLesson();
    Click(form->SpeedButton1);
    bar().AddStepButton->click();
    Settle();

    // A question without a right answer is not taken; ticking one is.
    WhenModal<QuestionDialog>([](QuestionDialog *dialog) {
        dialog->QuestionField->setText("Which way does the beam bend?");
        dialog->AnswerFields[0]->setText("Towards the positive plate");
        dialog->FeedbackFields[0]->setText("Yes: electrons are negative.");
        dialog->AnswerFields[1]->setText("Towards the negative plate");
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Heard(dialog->ProblemLabel), "Tick at least one answer as right.");
        dialog->RightBoxes[0]->setChecked(true);
        dialog->accept();
    });
    bar().QuestionButton->click();
    Settle();
    const LessonStep &step = *lessons().Player()->CurrentStep();
    ASSERT_TRUE(step.question);
    ASSERT_EQ(step.question->answers.size(), 2u);
    EXPECT_TRUE(step.question->answers[0].right);
    EXPECT_EQ(step.question->answers[0].feedback.in("en"), "Yes: electrons are negative.");

    // Played, it asks; saved, it is a version 2 file that loads back the same.
    bar().EditButton->click();
    Settle();
    EXPECT_TRUE(bar().Questions->isVisible());
    EXPECT_EQ(bar().Questions->AnswerButton(0)->text(), "1  Towards the positive plate");
    chosenFile = folder.filePath("asked.veloran");
    ASSERT_TRUE(lessons().SaveAs()) << refusals.join('\n').toStdString();
    QFile saved(chosenFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\"version\": 2,"));
    EXPECT_EQ(LoadLessonFile(chosenFile).lesson, lessons().Player()->Content());

    bar().EditButton->click();
    WhenModal<QuestionDialog>([](QuestionDialog *dialog) {
        EXPECT_EQ(dialog->AnswerFields[1]->text(), "Towards the negative plate");
        dialog->RemoveButton->click();
    });
    bar().QuestionButton->click();
    Settle();
    EXPECT_FALSE(lessons().Player()->CurrentStep()->question);
    EXPECT_TRUE(lessons().Player()->IsModified());
}

namespace {

// What a screen reader finds on the bar: its texts and its buttons' names.
QStringList HeardOnTheBar(QWidget *bar)
{
    QStringList heard;
    for (QWidget *child : bar->findChildren<QWidget *>())
        if (child->isVisible())
            if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(child);
                node && (node->role() == QAccessible::StaticText || node->role() == QAccessible::Button))
                heard << node->text(QAccessible::Name);
    return heard;
}

TEST_F(LessonTest, TheEditorShowsWhichStepsAskAQuestion)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(AskingLesson)));
    QTest::mouseClick(bar().EditButton, Qt::LeftButton);
    Settle();
    QStringList heard = HeardOnTheBar(&bar());
    EXPECT_TRUE(heard.contains("This step asks: What leaves the cathode?")) << heard.join(" | ").toStdString();
    EXPECT_TRUE(heard.contains("Change Question...")) << heard.join(" | ").toStdString();
    lessons().Next();
    Settle();
    heard = HeardOnTheBar(&bar());
    EXPECT_FALSE(heard.join(" ").contains("asks")) << heard.join(" | ").toStdString();
    EXPECT_TRUE(heard.contains("Add Question...")) << heard.join(" | ").toStdString();
}

} // namespace
