// The editor's changes taken back with Ctrl+Z and made again with Ctrl+Shift+Z, as a teacher
// presses them; what the bar and the panel show follows.
#include "LessonFixture.h"

#include "LessonPlayer.h"
#include "ModelControls.h"
#include "PanelControls.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class LessonUndo : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
        Settle();
        // The keys go to the active window, once the model's window has opened in it.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(bar().EditButton, Qt::LeftButton);
        lessons().Next();  // the middle step, so that every command has somewhere to go
        Settle();
        ASSERT_TRUE(bar().IsEditing());
    }

    std::pair<Lesson, int> Shown() { return {lessons().Player()->Content(), lessons().Player()->CurrentIndex()}; }

    // The keys pressed where the focus is, as a keyboard sends them.
    void Press(Qt::KeyboardModifiers modifiers)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), Qt::Key_Z, modifiers);
        Settle();
    }

    // The bar's counter and title as a screen reader hears them.
    QString BarName()
    {
        return QAccessible::queryAccessibleInterface(lessons().Bar())->text(QAccessible::Name);
    }

    // The panel shows what the current step sets.
    void ExpectPanelShowsTheStep()
    {
        const StepState state = ResolveStep(*lessons().Player()->CurrentStep()).state;
        const ControlState shown = form->ShownControls();
        for (const NamedControl &control : ControlsOf(state.model))
            EXPECT_EQ(control.read(shown), control.read(state.controls)) << control.name;
    }
};

TEST_F(LessonUndo, EveryCommandIsTakenBackAndMadeAgain)
{
    QWidget *mask = PanelControl(*form, DisplayKind::Tube, "LochmaskeCheck");
    const struct {
        const char *name;
        QPushButton *LessonBar::*button;
        std::function<void()> before;
    } commands[] = {
        {"Add Step", &LessonBar::AddStepButton, [] {}},
        {"Update Step", &LessonBar::UpdateStepButton, [&] { SetPanelControl(mask, 1); }},
        {"Delete Step", &LessonBar::DeleteStepButton, [] {}},
        {"Move Earlier", &LessonBar::MoveEarlierButton, [] {}},
        {"Move Later", &LessonBar::MoveLaterButton, [] {}},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        const auto untouched = Shown();
        const QString untouchedName = BarName();
        command.before();
        QTest::mouseClick(bar().*command.button, Qt::LeftButton);
        Settle();
        const auto changed = Shown();
        const QString changedName = BarName();
        ASSERT_NE(changed, untouched);

        Press(Qt::ControlModifier);
        EXPECT_EQ(Shown(), untouched);
        EXPECT_EQ(BarName(), untouchedName);
        ExpectPanelShowsTheStep();
        Press(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Shown(), changed);
        EXPECT_EQ(BarName(), changedName);
        ExpectPanelShowsTheStep();
        Press(Qt::ControlModifier);  // the next command starts from the same lesson
        ASSERT_EQ(Shown(), untouched);
    }
}

TEST_F(LessonUndo, ADeletedLastStepComesBackWithItsPicture)
{
    lessons().Last();
    Settle();
    QTest::mouseClick(bar().DeleteStepButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(BarName().toStdString(), "Lesson, Step 2 of 2: Power");
    EXPECT_FALSE(form->TVBtn->isChecked());
    QTest::mouseClick(bar().UndoButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(BarName().toStdString(), "Lesson, Step 3 of 3: Mask");
    EXPECT_TRUE(form->TVBtn->isChecked()) << "the panel shows the step again";
    EXPECT_TRUE(bar().RedoButton->isEnabled());
    EXPECT_FALSE(bar().UndoButton->isEnabled()) << "nothing more to take back";
}

TEST_F(LessonUndo, AWordTypedIsOneChangeAndTheFieldsShowItTakenBack)
{
    QTest::mouseClick(bar().StepTitleField, Qt::LeftButton);
    QTest::keyClicks(bar().StepTitleField, " on");
    EXPECT_EQ(bar().StepTitleField->text().toStdString(), "Power on");
    // Away from the field, Ctrl+Z is the lesson's: the whole word goes at once.
    bar().UpdateStepButton->setFocus();
    Press(Qt::ControlModifier);
    EXPECT_EQ(bar().StepTitleField->text().toStdString(), "Power");
    EXPECT_EQ(lessons().Player()->CurrentStep()->title.in("en").toStdString(), "Power");
    Press(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bar().StepTitleField->text().toStdString(), "Power on");
}

TEST_F(LessonUndo, WhileTheLessonOnlyPlaysCtrlZChangesNothing)
{
    QTest::mouseClick(bar().DeleteStepButton, Qt::LeftButton);
    Settle();
    const auto deleted = Shown();
    QTest::mouseClick(bar().EditButton, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(bar().IsEditing());
    Press(Qt::ControlModifier);
    EXPECT_EQ(Shown(), deleted);
}

} // namespace
