// Letters typed as text are text: they never move the model, whose view a step then takes.
#include "LessonFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "LessonPlayer.h"
#include "PageControl.h"
#include "QuestionDialog.h"
#include "SpinEdit.h"
#include "WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// Every key the model knows, "r" (back to the starting view) among them.
const QString Typed = QStringLiteral("Gunr: electrons are quick, like waves +-");

} // namespace

class TypedKeysTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Click(form->SpeedButton1);
        ASSERT_TRUE(form->BraunForm);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // A view of the teacher's own, far from the starting one.
        form->BraunForm->Pose().RotationX = 45;
        form->BraunForm->Pose().RotationY = -45;
        Settle(150);
    }

    // What the Information page shows once its readout has caught up with the window.
    QString Readout()
    {
        Settle(150);
        return form->PositionsLbl->text();
    }

    // Types the text as a user would, a key at a time with frames between the keys.
    static void TypeInto(QWidget *field)
    {
        field->setFocus();
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), field);
        for (const QChar letter : Typed) {
            QTest::keyClick(field, letter.toLatin1());
            Settle(20);
        }
    }
};

TEST_F(TypedKeysTest, TypingIntoTheEditorsFieldsOrThePanelsFieldsLeavesTheViewThatUpdateStepTakes)
{
    lessons().NewLesson();
    bar().AddStepButton->click();
    Settle();
    ASSERT_TRUE(bar().StepTextField->isVisible());
    const QString shown = Readout();
    ASSERT_TRUE(shown.contains("45")) << shown.toStdString();
    form->PageControl1->SetActivePage(form->StrahlenRoehreTab);
    for (QWidget *field : {static_cast<QWidget *>(bar().StepTextField), static_cast<QWidget *>(bar().StepTitleField),
                           static_cast<QWidget *>(bar().LessonTitleField),
                           static_cast<QWidget *>(form->AutoAblenkungStep)}) {
        SCOPED_TRACE(field->metaObject()->className());
        TypeInto(field);
        EXPECT_EQ(Readout().toStdString(), shown.toStdString());
    }
    EXPECT_EQ(bar().StepTextField->toPlainText(), Typed);

    bar().UpdateStepButton->click();
    const std::optional<ViewPose> taken = lessons().Player()->CurrentStep()->pose;
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->RotationX, 45);
    EXPECT_EQ(taken->RotationY, -45);
}

TEST_F(TypedKeysTest, TypingIntoADialogLeavesTheModelWhereItIs)
{
    lessons().NewLesson();
    bar().AddStepButton->click();
    Settle();
    const QString shown = Readout();
    bool typed = false;
    WhenModal<QuestionDialog>([&](QuestionDialog *dialog) {
        dialog->activateWindow();
        if (QTest::qWaitForWindowActive(dialog)) {
            TypeInto(dialog->QuestionField);
            typed = dialog->QuestionField->text() == Typed;
            EXPECT_EQ(Readout().toStdString(), shown.toStdString());
            // Nor do the dialog's other controls pass keys to the model.
            TypeInto(dialog->RightBoxes[0]);
            EXPECT_EQ(Readout().toStdString(), shown.toStdString());
        }
        dialog->reject();
    });
    bar().QuestionButton->click();
    Settle();
    EXPECT_TRUE(typed);
    EXPECT_EQ(Readout().toStdString(), shown.toStdString());
}

// Where nothing takes text, the keys move the model: in the model window, and on the panel's
// buttons and tracks.
TEST_F(TypedKeysTest, KeysStillMoveTheModelWhereNothingTakesText)
{
    form->PageControl1->SetActivePage(form->StrahlenRoehreTab);
    for (QWidget *target : {static_cast<QWidget *>(form->BraunForm->Surface()), static_cast<QWidget *>(form->Button7),
                            static_cast<QWidget *>(form->horizontalTrack)}) {
        SCOPED_TRACE(target->metaObject()->className());
        target->setFocus();
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), target);
        const QString before = Readout();
        QTest::keyClick(target, Qt::Key_R);
        const QString reset = Readout();
        EXPECT_NE(reset.toStdString(), before.toStdString());
        EXPECT_EQ(form->BraunForm->Pose(), InitialPose(DisplayKind::Tube));
        QTest::keyClick(target, Qt::Key_J);
        EXPECT_NE(Readout().toStdString(), reset.toStdString());
        form->BraunForm->Pose().RotationX = 45;
    }
}
