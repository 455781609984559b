// A lesson played on the real main window: the step keys as a presenter's clicker and a keyboard
// send them, to whatever widget has the focus.
#include "LessonFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "KeyTracker.h"
#include "LessonPlayer.h"
#include "LessonsPage.h"
#include "PageControl.h"
#include "TubeControls.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTextEdit>
#include <QTest>

namespace {

// Plays short lessons on the main window and checks what keys, clicks and a change of language do
// to the current step, the panel, the model's pose and the bar's words. A test typically writes
// its lesson as JSON, opens it through the controller and lets the window settle before reading
// any state. Focus says which widget receives the key in the table of step keys. CurrentStep
// counts from 0, with -1 for no lesson, while the bar's words count from 1, so index 1 reads "Step
// 2 of 3".
enum class Focus { ModelWindow, BarButton, PanelButton, Track, TextField };

} // namespace

// Each row opens the lesson afresh and moves to the middle one of its three steps, so that index 0
// means back or Home, 2 means forward or End, and 1 means the key was left to the widget.
TEST_F(LessonTest, StepKeysActWhereTheyShouldAndLeaveControlsTheirKeys)
{
    struct Case {
        const char *what;
        Focus focus;
        Qt::Key key;
        int step;  // afterwards, from 1; -1: the lesson has closed
    };
    const Case cases[] = {
        {"Page Down on a panel button", Focus::PanelButton, Qt::Key_PageDown, 2},
        {"Page Up on a track", Focus::Track, Qt::Key_PageUp, 0},
        {"Page Down in the model window", Focus::ModelWindow, Qt::Key_PageDown, 2},
        {"Right in the model window", Focus::ModelWindow, Qt::Key_Right, 2},
        {"Left on the bar", Focus::BarButton, Qt::Key_Left, 0},
        {"Right on a panel button is not a step", Focus::PanelButton, Qt::Key_Right, 1},
        {"Right on a track moves the track", Focus::Track, Qt::Key_Right, 1},
        {"Home in the model window", Focus::ModelWindow, Qt::Key_Home, 0},
        {"End on a panel button", Focus::PanelButton, Qt::Key_End, 2},
        {"Home on a track is the track's", Focus::Track, Qt::Key_Home, 1},
        {"Page Down while typing", Focus::TextField, Qt::Key_PageDown, 1},
        {"End while typing", Focus::TextField, Qt::Key_End, 1},
        {"Escape while typing", Focus::TextField, Qt::Key_Escape, 1},
        {"Escape on a panel button", Focus::PanelButton, Qt::Key_Escape, -1},
        {"Escape in the model window", Focus::ModelWindow, Qt::Key_Escape, -1},
    };
    const QString path = WriteLesson(ThreeTubeSteps);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lessons().OpenLessonFile(path)) << refusals.join('\n').toStdString();
        lessons().Next();
        Settle();
        ASSERT_EQ(CurrentStep(), 1);
        ASSERT_TRUE(form->BraunForm);
        // A widget on a hidden tab page cannot take the focus, so the tube's page is brought up
        // before a target is chosen.
        form->PageControl1->SetActivePage(form->StrahlenRoehreTab);
        QWidget *target = nullptr;
        switch (c.focus) {
        case Focus::ModelWindow: target = form->BraunForm->Surface(); break;
        case Focus::BarButton: target = bar().NextButton; break;
        case Focus::PanelButton: target = form->Button7; break;
        case Focus::Track: target = form->horizontalTrack; break;
        case Focus::TextField:
            // The title field belongs to the editor, so editing is switched on before the field
            // can be typed in.
            bar().EditButton->click();
            target = bar().StepTitleField;
            break;
        }
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        target->setFocus();
        Settle();
        // Without this a row could pass or fail because of a key that went to some other widget.
        ASSERT_EQ(QApplication::focusWidget(), target);
        // Read after the step has set the panel, so that a later difference comes from the key and
        // not from the step.
        const int trackBefore = form->horizontalTrack->value();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        Settle();
        EXPECT_EQ(CurrentStep(), c.step);
        EXPECT_EQ(lessons().IsOpen(), c.step >= 0);
        EXPECT_EQ(bar().isVisible(), c.step >= 0);
        // Right and Home on the track leave the step at 1 and must move the track instead, which
        // also needs it to start above its minimum.
        if (c.focus == Focus::Track && c.step == 1)
            EXPECT_NE(form->horizontalTrack->value(), trackBefore) << "the track keeps its keys";
        if (c.focus == Focus::Track && c.step != 1)
            EXPECT_EQ(form->horizontalTrack->value(), trackBefore) << "a step key does not move the track";
        // Rows that leave the lesson open end editing and close it, so that the next row starts
        // from the same state. The Escape rows that expect -1 have closed it already.
        if (c.step >= 0) {
            if (bar().IsEditing())
                bar().EditButton->click();
            ASSERT_TRUE(lessons().CloseLesson());
        }
    }
}

// Presses the same key with a lesson open and again after it has closed. The tracker is read
// between press and release, while the key is still down.
TEST_F(LessonTest, PageKeysDoNotRollTheModelWhileALessonPlays)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    QWidget *surface = form->BraunForm->Surface();
    QTest::keyPress(surface, Qt::Key_PageUp);
    EXPECT_FALSE(form->Keys()->NavigationKeys().pageUp);
    // Released before the second half, so the press after closing counts as a new one.
    QTest::keyRelease(surface, Qt::Key_PageUp);

    ASSERT_TRUE(lessons().CloseLesson());
    QTest::keyPress(surface, Qt::Key_PageUp);
    EXPECT_TRUE(form->Keys()->NavigationKeys().pageUp);
    QTest::keyRelease(surface, Qt::Key_PageUp);
}

// Goes from the first step straight to the last and back, so the panel has to follow from the step
// shown and not from the steps passed on the way.
TEST_F(LessonTest, EachStepOpensItsModelSetsThePanelAndPoseAsClicksWould)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    ASSERT_TRUE(form->BraunForm);
    EXPECT_TRUE(form->SpeedButton1->isChecked());
    EXPECT_EQ(form->BraunForm->Pose().RotationY, -90);  // "front", jumped to at once
    EXPECT_FALSE(form->EinschaltenBtn->isChecked());

    // The panel shows each step's state, and the handlers a click runs have run.
    lessons().Last();
    Settle();
    EXPECT_TRUE(form->EinschaltenBtn->isChecked());
    EXPECT_EQ(form->EinschaltenBtn->text(), PowerButtonText(true));
    EXPECT_TRUE(form->TVBtn->isChecked());
    // The two buttons are alternatives: the step names only TVBtn, and BraunBtn has to go off with
    // it.
    EXPECT_FALSE(form->BraunBtn->isChecked());
    EXPECT_TRUE(form->LochmaskeCheck->isChecked());
    // The step's "diagonal" view stands for 45 degrees about X and -45 about Y.
    EXPECT_EQ(form->BraunForm->Pose().RotationX, 45);
    EXPECT_EQ(form->BraunForm->Pose().RotationY, -45);

    // What a step does not name is back at its start-up value, whatever came before.
    lessons().First();
    Settle();
    EXPECT_FALSE(form->EinschaltenBtn->isChecked());
    EXPECT_EQ(form->EinschaltenBtn->text(), PowerButtonText(false));
    EXPECT_TRUE(form->BraunBtn->isChecked());
    EXPECT_FALSE(form->LochmaskeCheck->isChecked());
}

TEST_F(LessonTest, ARefusedFileIsNamedAndChangesNothing)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    lessons().Next();
    Settle();
    // Written under its own name, so it does not overwrite the lesson being played and the refusal
    // can be told to name this file.
    const QString bad = WriteLesson(R"({"format": "veloran-lesson", "version": 1, "title": "Bad",
        "steps": [{"title": "x", "text": "y", "model": "tube", "set": {"NoSuchControl": 1}}]})",
                                    QStringLiteral("broken.veloran"));
    EXPECT_FALSE(lessons().OpenLessonFile(bad));
    // The refusal arrives through the test's own dialog function, which collects the message
    // instead of showing a box.
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].contains(QStringLiteral("broken.veloran"))) << refusals[0].toStdString();
    EXPECT_TRUE(refusals[0].contains(QStringLiteral("NoSuchControl"))) << refusals[0].toStdString();
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_EQ(bar().CounterText(), "Step 2 of 3");
    // Power is on in the second step and off in the first, so this shows that the panel was not
    // reset by the refused file.
    EXPECT_TRUE(form->EinschaltenBtn->isChecked());
}

// What a screen reader reads. Its name and description changing is what announces a new step;
// Qt passes the change events on only while a screen reader is attached.
TEST_F(LessonTest, TheBarsWordsReachAssistiveTechnology)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    lessons().Next();
    Settle();
    QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(&bar());
    ASSERT_NE(barInterface, nullptr);
    EXPECT_EQ(barInterface->role(), QAccessible::Grouping);
    EXPECT_EQ(barInterface->text(QAccessible::Name), "Lesson, Step 2 of 3: Power");
    // The step's text is the list "- on\n- glowing"; the description carries its words without the
    // list marks.
    EXPECT_EQ(barInterface->text(QAccessible::Description), "on\nglowing");

    // The parts a screen reader walks to: the counter, the title, the text and the buttons.
    QStringList names;
    for (int i = 0; i < barInterface->childCount(); ++i) {
        QAccessibleInterface *child = barInterface->child(i);
        // Widgets that are hidden at the moment stay in the accessible tree, so they are passed
        // over here.
        if (child->state().invisible)
            continue;
        names << child->text(QAccessible::Name);
        if (child->text(QAccessible::Name) == "Step text")
            EXPECT_EQ(child->text(QAccessible::Description), "on\nglowing");
    }
    // Looks only for these names being present; their order and further children are left open.
    for (const char *name : {"Step 2 of 3", "Power", "Step text", "Back", "Next", "Close Lesson"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name << " in " << names.join(", ").toStdString();

    lessons().Next();
    // Read with no settling in between, so the name has to change as part of Next itself.
    EXPECT_EQ(barInterface->text(QAccessible::Name), "Lesson, Step 3 of 3: Mask");
}

TEST_F(LessonTest, TheBarsWordsAreDrawnLargeEnoughForAClassroom)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(R"({"format": "veloran-lesson", "version": 1,
        "title": "Big", "steps": [{"title": "HHHH", "text": "HHHH", "model": "lcd", "seconds": 0},
                                  {"title": "x", "text": "", "model": "lcd", "seconds": 0}]})")));
    Settle();
    // How many rows of a widget's picture hold dark ink (below a row), in logical pixels.
    const auto inkRows = [](QWidget *widget, int below = 0) {
        // Counts rows of the grabbed picture, which is in device pixels, and divides by the ratio
        // at the end: 26 inked rows at a ratio of 2 give 13. The starting row is given in logical
        // pixels and so is multiplied first.
        const QImage picture = widget->grab().toImage();
        int rows = 0;
        for (int y = int(below * picture.devicePixelRatio()); y < picture.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
            // One or two dark pixels do not make a row count as text.
            rows += dark > 2;
        }
        return rows / picture.devicePixelRatio();
    };
    QLabel *title = nullptr;
    // The title is found by the words it shows. Capital H has stems of full height, so its inked
    // rows measure the height of the capitals.
    for (QLabel *label : bar().findChildren<QLabel *>())
        if (label->text() == "HHHH")
            title = label;
    ASSERT_NE(title, nullptr);
    auto *text = bar().findChild<QTextEdit *>();
    ASSERT_NE(text, nullptr);
    // Capitals at 14 points or more are about 13 pixels high at 96 dots per inch; the panel's
    // 8 points would give 7.
    EXPECT_GE(inkRows(title), 12);
    EXPECT_GE(inkRows(text), 12);

    lessons().Next();
    Settle();
    // The second step has no text, so ink left below its title would be the first step's. QRect's
    // bottom is the last row inside the title, hence the 1 added.
    EXPECT_EQ(inkRows(&bar(), title->geometry().bottom() + 1), 0) << "the text shown is the step's own";
    EXPECT_EQ(bar().CounterText(), "Step 2 of 2");
}

TEST_F(LessonTest, TheCameraTurnsTheShortWayAndEndsExactlyAtTheStepsPose)
{
    // The test supplies the clock, so the camera's progress depends on the ticks added below and
    // not on how fast the machine is.
    std::uint32_t tick = 5000;
    form->SetTickSource([&tick] { return tick; });
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(R"({"format": "veloran-lesson", "version": 1,
        "title": "Turn", "steps": [
          {"title": "a", "text": "", "model": "tube", "pose": [0, 350, 0, 0, 0, -12, 0.9], "seconds": 0},
          {"title": "b", "text": "", "model": "tube", "pose": [5, 10, 0, 1, 0, -14, 1.25], "seconds": 2}]})")));
    Settle();
    ASSERT_TRUE(form->BraunForm);
    EXPECT_EQ(form->BraunForm->Pose().RotationY, 350);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->BraunForm->Surface()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    Settle();  // the first frame of the move starts its clock
    EXPECT_TRUE(form->BraunForm->IsFlying());
    tick += 1000;
    Settle();
    const ViewPose halfway = form->BraunForm->Pose();
    // From 350 to 10 the short way is 20 degrees up through 360, so halfway is 360 or 0, and the
    // remainder brings both to 0. The long way would be at 180 by then.
    EXPECT_NEAR(std::remainder(halfway.RotationY, 360.0f), 0, 0.5) << halfway.RotationY;
    // One of the step's two seconds has passed, so Z is midway between -12 and -14.
    EXPECT_NEAR(halfway.TranslationZ, -13, 0.01);

    tick += 1500;  // past the end: the frame lands exactly on the step's pose
    Settle();
    const ViewPose expected{5, 10, 0, 1, 0, -14, 1.25f};
    // Compared exactly, so the turn has to end at 10 as the step writes it and not at 370.
    EXPECT_EQ(form->BraunForm->Pose(), expected);
    EXPECT_FALSE(form->BraunForm->IsFlying());
}

TEST_F(LessonTest, TheLessonsPageListsTheBuiltInLessonsByTitleAndOpensOneWithAClick)
{
    LessonsPage *page = lessons().Page();
    // Reads the list anew at each call, because ListBuiltInLessons fills it again in another
    // language.
    const auto titles = [page] {
        QStringList list;
        for (int i = 0; i < page->LessonList->count(); ++i)
            list << page->LessonList->item(i)->text();
        return list;
    };
    ASSERT_TRUE(titles().contains("The Braun tube")) << titles().join(", ").toStdString();
    page->ListBuiltInLessons("de");
    EXPECT_TRUE(titles().contains("Die Braunsche Röhre")) << titles().join(", ").toStdString();
    // Back to English, since the item clicked below is looked up by its English title.
    page->ListBuiltInLessons("en");

    form->PageControl1->SetActivePage(form->LessonsTab);
    Settle();
    QListWidgetItem *braun = page->LessonList->findItems("The Braun tube", Qt::MatchExactly).value(0);
    ASSERT_NE(braun, nullptr);
    // A list view takes its mouse events on the viewport, and visualItemRect gives its position in
    // the viewport's coordinates.
    QTest::mouseClick(page->LessonList->viewport(), Qt::LeftButton, {},
                      page->LessonList->visualItemRect(braun).center());
    Settle();
    ASSERT_TRUE(lessons().IsOpen());
    EXPECT_TRUE(bar().isVisible());
    EXPECT_TRUE(bar().CounterText().startsWith("Step 1 of ")) << bar().CounterText().toStdString();
    EXPECT_TRUE(form->BraunForm);
    // A lesson that came with the program is saved as a new file.
    EXPECT_EQ(lessons().FilePath(), QString());
}

// A teacher switches the program to German with a lesson open: the bar speaks it at once, with
// the step's own German words, as the panel does.
TEST_F(LessonTest, TheBarFollowsALanguageChosenWhileTheLessonPlays)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    // The entry is found by its language code, so the order of the box does not matter.
    form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QStringLiteral("de")));
    Settle(100);
    QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(&bar());
    ASSERT_NE(barInterface, nullptr);
    EXPECT_EQ(barInterface->text(QAccessible::Name), "Lektion, Schritt 1 von 3: Die Kathode");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar().NextButton)->text(QAccessible::Name), "Weiter");
    // The lessons that come with the program are listed by their German titles.
    EXPECT_FALSE(lessons().Page()->LessonList->findItems("Die Braunsche Röhre", Qt::MatchExactly).isEmpty());

    // The way back is checked too, and it leaves the window in English for the last comparison.
    form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QStringLiteral("en")));
    Settle(100);
    EXPECT_EQ(barInterface->text(QAccessible::Name), "Lesson, Step 1 of 3: The cathode");
    // Translators belong to the application and not to the window, so they are taken out here
    // before another test expects English words.
    RemoveTranslations();
}
