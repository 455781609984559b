// Giving a lesson on a projector: full screen for the model and the lesson bar, a window that
// comes back where it was, and a panel that stays reachable however small the window.
#include "LessonFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "LCDForm.h"
#include "ModelArea.h"
#include "Notice.h"
#include "PageControl.h"
#include "PlasmaForm.h"
#include "RememberedPlaces.h"
#include "SettingsFormat.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

namespace {

// What assistive technology hears from the widget and everything showing inside it.
QStringList Heard(QWidget *widget)
{
    // Walks the accessibility tree from the widget down and gathers names and values. An invisible
    // node ends its branch, so nothing inside a hidden widget is heard; empty texts are left out.
    QStringList texts;
    // A std::function, since the lambda has to call itself.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value})
            if (const QString text = node->text(kind); !text.isEmpty())
                texts << text;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(widget));
    return texts;
}

// Looks for a part of a text, so the tests do not depend on the full wording.
bool HeardContaining(QWidget *widget, const QString &part)
{
    for (const QString &text : Heard(widget))
        if (text.contains(part))
            return true;
    return false;
}

// A widget's rectangle in the main window's client.
QRect InClient(const TSettingsForm &form, QWidget *widget)
{
    // Gives widgets from different parents one common origin; the widget must lie inside the
    // central widget, as mapTo requires.
    return QRect(widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size());
}

} // namespace

class PresentingTest : public LessonTest {
protected:
    void PressFullscreen()
    {
        QTest::mouseClick(form->Button7, Qt::LeftButton);
        // The change of window state and the new layout arrive as events, so they need a moment
        // before anything is measured.
        Settle(100);
    }

    // The model window covers the whole client, the panel has gone.
    void ExpectModelFillsWindow(QMdiSubWindow *model, int barHeight)
    {
        // The bar's height comes off the bottom: a client 1080 high with a bar of 60 leaves the
        // model 1020. Without a lesson the height is 0 and the model has to fill the whole client.
        const QRect client = form->centralWidget()->rect();
        EXPECT_EQ(InClient(*form, model), client.adjusted(0, 0, 0, -barHeight));
        EXPECT_FALSE(form->PageControl1->isVisible());
        EXPECT_FALSE(form->viewOrtho->isVisible());
    }
};

TEST_F(PresentingTest, FullscreenGivesTheModelTheWindowAndEscapeGivesThePanelBack)
{
    Click(form->SpeedButton1);
    PressFullscreen();
    ASSERT_TRUE(form->isFullScreen());
    EXPECT_FALSE(form->BraunForm->isMaximized()) << "as the button has always left it";
    ExpectModelFillsWindow(form->BraunForm, 0);
    EXPECT_TRUE(form->Button7->isChecked());
    EXPECT_TRUE(HeardContaining(form->LastNotice, QStringLiteral("Esc"))) << Heard(form->LastNotice).join('|').toStdString();

    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_Escape);
    Settle(100);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_TRUE(form->BraunForm->isMaximized());
    EXPECT_TRUE(form->PageControl1->isVisible());
    EXPECT_FALSE(form->Button7->isChecked());
    EXPECT_FALSE(form->LastNotice->isVisible());
    // The model's area begins again where the panel ends, so the panel has its room back and does
    // not merely lie on top.
    EXPECT_EQ(InClient(*form, form->MdiArea()).left(), form->PageControl1->width());
}

// Escape has two meanings here, taken one at a time: the first press leaves full screen and keeps
// the lesson, the second closes the lesson.
TEST_F(PresentingTest, ALessonFullScreenShowsModelAndBarAndTheFirstEscapeOnlyLeavesFullScreen)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    PressFullscreen();
    ASSERT_TRUE(form->isFullScreen());
    // The bar is measured afresh after a step too, since another step's text may give it another
    // height.
    const QRect barRect = InClient(*form, &bar());
    EXPECT_EQ(barRect.left(), 0);
    EXPECT_EQ(barRect.width(), form->centralWidget()->width());
    EXPECT_EQ(barRect.bottom(), form->centralWidget()->rect().bottom());
    ExpectModelFillsWindow(form->BraunForm, barRect.height());

    // The next step's model window fills the screen as well.
    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_PageDown);
    Settle(100);
    ASSERT_EQ(CurrentStep(), 1);
    ExpectModelFillsWindow(form->BraunForm, InClient(*form, &bar()).height());

    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_TRUE(lessons().IsOpen());
    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(lessons().IsOpen());
}

TEST_F(PresentingTest, ClosingTheModelInFullScreenBringsThePanelBack)
{
    Click(form->SpeedButton3);
    PressFullscreen();
    ASSERT_FALSE(form->PageControl1->isVisible());
    form->activateWindow();
    // Ctrl+F4 works as a shortcut, and Qt serves shortcuts in the active window, so the test waits
    // until this one is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->PlasmaForm->Surface(), Qt::Key_F4, Qt::ControlModifier);
    Settle(100);
    EXPECT_FALSE(form->PlasmaForm);
    EXPECT_TRUE(form->PageControl1->isVisible()) << "else nothing but Esc would be left to press";
}

// Takes the placement twice, once from the normal window through the settings file and once
// straight from the full screen window. Both must bring a new window to the same normal rectangle.
TEST_F(PresentingTest, TheWindowComesBackWhereItWasAndNeverFullScreen)
{
    QTemporaryDir settingsFolder;
    // A settings file in a temporary folder keeps the user's own settings out of the test.
    QSettings settings(settingsFolder.filePath(QStringLiteral("Veloran.conf")), SettingsFileFormat());
    form->setGeometry(60, 70, 900, 640);
    Settle(100);
    // Read back after settling, because the window manager may not grant exactly the geometry
    // asked for.
    const QRect placed = form->geometry();
    WriteWindowPlacement(settings, form->PlacementToRemember());
    PressFullscreen();
    ASSERT_TRUE(form->isFullScreen());
    const QByteArray fullScreen = form->PlacementToRemember();

    // QSettings writes late; without this the file read next could still be missing or empty.
    settings.sync();
    // The file stays lines of plain text, which the next run reads line by line.
    QFile written(settings.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Line breaks and the characters from space to tilde may occur; a tab, a carriage return or a
    // raw binary byte would fail.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }))
        << text.toStdString();
    const QSettings nextRun(settings.fileName(), SettingsFileFormat());
    for (const QByteArray &placement : {ReadWindowPlacement(nextRun), fullScreen}) {
        TSettingsForm next;
        // Restored before show(), so the window first appears in its place.
        next.RestorePlacement(placement);
        next.show();
        Settle(100);
        EXPECT_FALSE(next.isFullScreen());
        EXPECT_TRUE(next.PageControl1->isVisible());
        EXPECT_EQ(next.geometry(), placed);
    }
}

// Makes the window as small as it goes, then scrolls each page to its ends and checks that the
// page's lowest control can be brought fully into view.
TEST_F(PresentingTest, AtItsSmallestEveryPageScrollsToItsLastControl)
{
    form->resize(form->minimumSize());
    Settle(100);
    // A null open means the page needs no model, and a null last means the lowest control is
    // searched for below.
    struct Case {
        QPushButton *open;
        QWidget *page;
        QWidget *last;
    };
    const Case cases[] = {
        {nullptr, form->TabSheet5, form->SpeedButton3},
        {form->SpeedButton1, form->OptionsTube, nullptr},
        {form->SpeedButton2, form->OptionsLCD, nullptr},
    };
    for (const Case &c : cases) {
        // The button is a toggle, so it is clicked just when its model is not open yet.
        if (c.open && !c.open->isChecked())
            Click(c.open);
        form->PageControl1->SetActivePage(c.page);
        Settle();
        // A scroll area puts its page inside a viewport widget, hence two parents up.
        auto *scroll = qobject_cast<QScrollArea *>(c.page->parentWidget()->parentWidget());
        ASSERT_TRUE(scroll);
        QWidget *last = c.last;
        // Takes the child whose lower edge lies furthest down, leaving out hidden ones, so a
        // control added to the page later is covered without changing this test.
        if (!last)
            for (QObject *child : c.page->children())
                if (auto *control = qobject_cast<QWidget *>(child); control && !control->isHidden() &&
                                                                    (!last || control->geometry().bottom() > last->geometry().bottom()))
                    last = control;
        ASSERT_TRUE(last);
        const QRect viewport = scroll->viewport()->rect();
        // A function and not a stored rectangle, because the position in the viewport changes with
        // every scroll.
        const auto shown = [&] { return QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size()); };
        // Makes sure there is something to scroll; on a page that fitted, the checks below would
        // prove nothing.
        EXPECT_GT(shown().bottom(), viewport.bottom()) << "the smallest window cannot show the whole page";
        // Each edge of the control can be brought into view.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        Settle();
        EXPECT_LE(shown().bottom(), viewport.bottom()) << last->metaObject()->className();
        EXPECT_GE(shown().top(), viewport.top());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        Settle();
        EXPECT_LE(shown().right(), viewport.right());
        scroll->horizontalScrollBar()->setValue(0);
        Settle();
        EXPECT_GE(shown().left(), viewport.left());
    }
    // Scrolled into view, the button works as ever.
    form->PageControl1->SetActivePage(form->TabSheet5);
    Settle();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(form->PlasmaForm);
}

TEST_F(PresentingTest, BeamOptionsUseTheHeightTheyHave)
{
    Click(form->SpeedButton1);
    form->PageControl1->SetActivePage(form->StrahlenRoehreTab);
    // The same window goes from low to high, so the box has to follow a change and not just start
    // out right.
    for (int height : {477, 900}) {
        form->resize(738, height);
        Settle(100);
        EXPECT_EQ(form->ScrollBox1->height(), form->StrahlenRoehreTab->height()) << height;
    }
    // Still at the last height of 900: the box must really have grown, not merely match a page
    // that stayed small.
    EXPECT_GT(form->ScrollBox1->height(), 600);
}

TEST_F(PresentingTest, ClosingTheStepsModelSaysSoAndTheNextStepOpensItAgain)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    lessons().Next();
    Settle();
    ASSERT_TRUE(HeardContaining(&bar(), QStringLiteral("Power")));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_F4, Qt::ControlModifier);
    Settle(100);
    ASSERT_FALSE(form->BraunForm);
    // The bar must drop the step's text, which speaks of a model that is no longer there, and say
    // instead that it was closed and how to go on.
    EXPECT_FALSE(HeardContaining(&bar(), QStringLiteral("Power"))) << Heard(&bar()).join('|').toStdString();
    EXPECT_TRUE(HeardContaining(&bar(), QStringLiteral("closed")));
    EXPECT_TRUE(HeardContaining(&bar(), QStringLiteral("Next")));

    // Sent to the bar's button, since the model's surface that usually takes the key has gone.
    QTest::keyClick(bar().NextButton, Qt::Key_PageDown);
    Settle(100);
    // Counted from 0, so this is the third step: closing the window neither ended the lesson nor
    // changed its place.
    EXPECT_EQ(CurrentStep(), 2);
    ASSERT_TRUE(form->BraunForm);
    EXPECT_TRUE(form->BraunForm->isVisible());
    EXPECT_TRUE(HeardContaining(&bar(), QStringLiteral("Mask")));
}

TEST_F(PresentingTest, ALessonThatSwitchesModelsItselfGoesOnTalkingAboutThem)
{
    // The step's own switch closes the old window: that is no news for the bar.
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(R"({"format": "veloran-lesson", "version": 1, "title": "Two models",
     "steps": [{"title": "Tube", "text": "A tube", "model": "tube", "view": "front", "seconds": 0},
               {"title": "Pixel", "text": "A pixel", "model": "lcd", "view": "front", "seconds": 0}]})")))
        << refusals.join('\n').toStdString();
    Settle();
    lessons().Next();
    Settle(100);
    // The new model is open and the old one gone, so a window did close here, and the bar must
    // still speak of the step and not of the closing.
    ASSERT_TRUE(form->LCDForm);
    EXPECT_FALSE(form->BraunForm);
    EXPECT_TRUE(HeardContaining(&bar(), QStringLiteral("Pixel")));
    EXPECT_FALSE(HeardContaining(&bar(), QStringLiteral("closed")));
}
