// A question that asks for a number: typed on the lesson bar with real keys, told right or wrong
// with the right value, in English and German; written in the editor; and the measuring lesson,
// whose numbers are what its Measure page reads.
#include "LessonFixture.h"

#include "LessonFile.h"
#include "LessonPlayer.h"
#include "NumberAnswerField.h"
#include "PageControl.h"
#include "QuestionDialog.h"
#include "QuestionPanel.h"
#include "TypedNumber.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Any number from 19.5 to 20.5 is right for the first step. The second step has no question, so
// that a test can leave the first one, see the question panel go, and come back to it.
const QByteArray NumberLesson = R"({"format": "veloran-lesson", "version": 2, "title": "Numbers",
 "steps": [
  {"title": "Up", "model": "tube", "set": {"EinschaltenBtn": 1, "verticalTrack": 50}, "seconds": 0,
   "question": {"text": {"en": "How far up?", "de": "Wie weit nach oben?"},
                "number": {"value": 20, "tolerance": 0.5, "unit": "mm"}}},
  {"title": "Next", "model": "tube", "seconds": 0}]})";

QString Heard(QWidget *widget, QAccessible::Text text = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Finds the entry by its data, the language code, and not by its caption, so the lookup holds
// whatever language the box is shown in.
void ShowLanguage(QComboBox *box, const char *language)
{
    box->setCurrentIndex(box->findData(QLatin1String(language)));
}

} // namespace

TEST_F(LessonTest, ANumberIsTypedWithItsUnitBesideItAndToldRightOrWrong)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(NumberLesson))) << refusals.join('\n').toStdString();
    // The rows run in order on one and the same step. 19 is off by 1 and so wrong, while 19.5 lies
    // exactly on the edge of the tolerance and still counts. A unit typed after the number is
    // accepted, and in German both the comma and the point are taken as the decimal sign.
    const struct {
        const char *language;
        const char *typed;
        bool withEnter;  // else the Check button
        const char *told;
    } cases[] = {
        {"en", "19", true, "Not right. The right value is 20\u00a0mm, within 0.5\u00a0mm."},
        {"en", "20.4 mm", false, "Right."},
        {"en", "19.5", true, "Right."},
        {"en", "twenty", true, "Type a number, such as 7.5."},
        {"en", "", false, "Type a number, such as 7.5."},
        {"de", "19,8", true, "Richtig."},
        {"de", "20.4", false, "Richtig."},
        {"de", "21", true, "Nicht richtig. Der richtige Wert ist 20\u00a0mm, auf 0,5\u00a0mm genau."},
        {"de", "zwanzig", true, "Bitte eine Zahl eingeben, zum Beispiel 7,5."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.typed);
        ShowLanguage(form->LanguageBox, c.language);
        Settle();
        QuestionPanel &panel = *bar().Questions;
        ASSERT_TRUE(panel.isVisible());
        NumberAnswerField *answer = panel.NumberField();
        ASSERT_TRUE(answer->isVisible());
        EXPECT_FALSE(panel.AnswerButton(0)->isVisible());
        EXPECT_TRUE(answer->UnitLabel->isVisible());
        EXPECT_EQ(answer->UnitLabel->text(), "mm");
        // The unit label stands beside the field, where a screen reader in the field would miss
        // it, so the field's own name has to carry the unit. The std::string makes this a
        // comparison of text and not of pointers.
        EXPECT_EQ(Heard(answer->Field).toStdString(), c.language == std::string("de") ? "Antwort in mm" : "Your answer in mm");
        EXPECT_TRUE(bar().rect().contains(panel.geometry())) << "the field and its feedback inside the bar";

        form->activateWindow();
        answer->Field->setFocus();
        answer->Field->selectAll();
        // Clears what the row before typed, as the step is not shown anew between rows. For a row
        // with empty text this leaves the field empty when it is checked.
        QTest::keyClick(answer->Field, Qt::Key_Backspace);
        QTest::keyClicks(answer->Field, QString::fromUtf8(c.typed));
        if (c.withEnter)
            QTest::keyClick(answer->Field, Qt::Key_Return);
        else
            QTest::mouseClick(answer->CheckButton, Qt::LeftButton);
        Settle();
        // A hidden label counts as an empty string, so a verdict that is set but not shown fails
        // here.
        EXPECT_EQ((answer->Feedback->isVisible() ? Heard(answer->Feedback) : QString()).toStdString(), c.told);
        EXPECT_EQ(Heard(answer->Field, QAccessible::Description).toStdString(), c.told) << "heard in the field";
        EXPECT_EQ(CurrentStep(), 0) << "typing is no step key";
        // The verdict shows whole, inside the bar.
        EXPECT_TRUE(bar().rect().contains(panel.geometry()));
        EXPECT_TRUE(panel.rect().contains(answer->geometry()));
        // A label that wraps needs more height the narrower it is, so the field's height is
        // measured against its actual width where the layout depends on it. A long German verdict
        // is the likeliest to be cut off.
        EXPECT_GE(answer->height(), answer->hasHeightForWidth() ? answer->heightForWidth(answer->width()) : answer->sizeHint().height());
    }
    // A step shown again asks afresh.
    lessons().Next();
    Settle();
    EXPECT_FALSE(bar().Questions->isVisible());
    lessons().Back();
    Settle();
    // The last row left "zwanzig" and its verdict behind, so both checks would fail if the panel
    // merely came back as it was.
    EXPECT_EQ(bar().Questions->NumberField()->Field->text(), "");
    EXPECT_FALSE(bar().Questions->NumberField()->Feedback->isVisible());
    // The rows end in German. The box goes back to English before the translators are deleted, so
    // that box and texts agree again.
    ShowLanguage(form->LanguageBox, "en");
    RemoveTranslations();
}

TEST_F(LessonTest, TheEditorWritesANumberQuestion)
{
    lessons().NewLesson();
    Click(form->SpeedButton1);
    bar().AddStepButton->click();
    Settle();
    // The three refused rows come first and the accepted one last, because the checks after the
    // loop read the question that the last row stored. In that row the unit typed after 7.5 is
    // dropped from the value.
    const struct {
        const char *value, *tolerance, *unit;
        const char *problem;  // empty: taken
    } cases[] = {
        {"", "0.3", "mm", "Type the right value as a number, such as 7.5."},
        {"7.5", "about 1", "mm", "Type the tolerance as a number, such as 0.3; 0 takes the value alone."},
        {"7.5", "-0.3", "mm", "The tolerance cannot be below 0."},
        {"7.5 mm", "0.3", "mm", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value + std::string(" ") + c.tolerance);
        QString problem;
        // Has to be set up before the click below opens the dialog, since the lambda fills it in
        // and closes it while it is open.
        WhenModal<QuestionDialog>([&c, &problem](QuestionDialog *dialog) {
            dialog->QuestionField->setText("How far up?");
            dialog->NumberBox->click();
            EXPECT_FALSE(dialog->AnswerFields[0]->isEnabled()) << "a number question has no answers";
            dialog->ValueField->setText(c.value);
            dialog->ToleranceField->setText(c.tolerance);
            dialog->UnitField->setText(c.unit);
            dialog->accept();
            // An accepted question closes the dialog and hides the label with it, which gives the
            // empty string the last row expects. After a refusal the dialog is still open and has
            // to be rejected, or it would stay in the way of the next row.
            problem = dialog->ProblemLabel->isVisible() ? Heard(dialog->ProblemLabel) : QString();
            if (dialog->isVisible())
                dialog->reject();
        });
        bar().QuestionButton->click();
        Settle();
        EXPECT_EQ(problem.toStdString(), c.problem);
    }
    const LessonStep &step = *lessons().Player()->CurrentStep();
    ASSERT_TRUE(step.question && step.question->number);
    EXPECT_EQ(*step.question->number, (NumberAnswer{7.5, 0.3, "mm"}));
    EXPECT_TRUE(step.question->answers.empty());

    // Opened again it shows the number, and unticked it asks for answers again.
    WhenModal<QuestionDialog>([](QuestionDialog *dialog) {
        EXPECT_TRUE(dialog->NumberBox->isChecked());
        EXPECT_EQ(dialog->ValueField->text(), "7.5");
        EXPECT_EQ(dialog->ToleranceField->text(), "0.3");
        EXPECT_EQ(dialog->UnitField->text(), "mm");
        // Unticking the box makes the dialog ask for answers, and none were ever written, so
        // accepting is refused. Rejecting then has to leave the stored number question as it was,
        // which the last line of the test checks.
        dialog->NumberBox->click();
        dialog->accept();
        EXPECT_EQ(Heard(dialog->ProblemLabel), "Give two to four answers.");
        dialog->reject();
    });
    bar().QuestionButton->click();
    Settle();
    EXPECT_TRUE(lessons().Player()->CurrentStep()->question->number);
}

// A student who reads the Measure page and types what it says is right in every step.
TEST_F(LessonTest, TheMeasuringLessonShowsTheMeasurePageAndAsksWhatItReads)
{
    const QString file = BuiltInLessonFiles().value(4);
    ASSERT_TRUE(file.endsWith("05-measuring-deflection.veloran"));
    Click(form->SpeedButton1);
    // Puts another page in front first, so that the Measure page can only come up through the
    // lesson.
    form->PageControl1->SetActivePage(form->OptionsTube);
    ASSERT_TRUE(lessons().OpenLessonFile(file)) << refusals.join('\n').toStdString();
    int typed = 0;
    for (int step = 0; step < lessons().Player()->StepCount(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        Settle(250);  // the page's readouts follow the controls within a tenth of a second
        EXPECT_TRUE(form->MeasureTab->isVisible()) << "the step brings the Measure page to the front";
        const LessonStep &shown = *lessons().Player()->CurrentStep();
        // Steps that ask for nothing, or for a number in another unit, are passed without typing.
        if (shown.question && shown.question->number && shown.question->number->unit == "mm") {
            QString reading;
            // Cuts the number out of the readout: the words before it are 21 characters long and
            // the unit with its space is 3, so "Vertical deflection: 12.3 mm" gives "12.3".
            // Without such a label the reading stays empty and cannot be told right.
            for (QLabel *label : form->MeasureTab->findChildren<QLabel *>())
                if (label->text().startsWith("Vertical deflection: "))
                    reading = label->text().mid(21).chopped(3);
            NumberAnswerField *answer = bar().Questions->NumberField();
            answer->Field->setFocus();
            QTest::keyClicks(answer->Field, reading);
            QTest::keyClick(answer->Field, Qt::Key_Return);
            EXPECT_EQ(Heard(answer->Feedback).toStdString(), "Right.") << reading.toStdString();
            ++typed;
        }
        lessons().Next();
    }
    // Without this count the test would pass even if no step had asked for a reading.
    EXPECT_GE(typed, 4);
}
