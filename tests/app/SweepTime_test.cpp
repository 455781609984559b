#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "LCDForm.h"
#include "SpinEdit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// A track's position as assistive technology reads it.
int HeardPosition(QSlider *track)
{
    return QAccessible::queryAccessibleInterface(track)->valueInterface()->currentValue().toInt();
}

bool HeardPressed(QWidget *button)
{
    return QAccessible::queryAccessibleInterface(button)->state().checked;
}

// The tube open with its automatic deflection on, the beam drawn.
class SweepTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton1);
        ASSERT_TRUE(form->BraunForm);
        Click(form->EinschaltenBtn);
        Click(form->AutoAblenkung);
    }
};

} // namespace

TEST_F(SweepTest, SlowMotionMovesTheBeamOnEveryFourthOrTenthTick)
{
    form->AutoAblenkungTmr->stop();  // the ticks below are the test's own
    struct Case {
        int downKeys;  // from 1x in the speed list
        int ticks, moved;
        const char *heard;
    };
    for (const Case &c : {Case{0, 20, 20, "1x"}, Case{1, 20, 5, "1/4"}, Case{2, 20, 2, "1/10"}}) {
        SCOPED_TRACE(c.heard);
        form->SweepSpeedBox->setCurrentIndex(0);
        for (int key = 0; key < c.downKeys; ++key)
            QTest::keyClick(form->SweepSpeedBox, Qt::Key_Down);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->SweepSpeedBox)->text(QAccessible::Value), c.heard);
        form->horizontalTrack->setValue(-50);
        for (int tick = 0; tick < c.ticks; ++tick)
            form->AutoAblenkungTmrTimer();
        EXPECT_EQ(HeardPosition(form->horizontalTrack), -50 + c.moved);
        EXPECT_EQ(form->horizontalLbl->text(), QStringLiteral("Beam Deflection horizontal: %1%").arg(-50 + c.moved));
    }
}

// Space in the tube window, on the real timer: paused, the tracks and the picture stay as they
// are however long it waits; a second Space sweeps on.
TEST_F(SweepTest, SpaceInTheTubeWindowPausesAndPlaysTheSweep)
{
    DisplaySurface *surface = form->BraunForm->Surface();
    surface->setFocus();
    Settle();
    QTest::keyClick(surface, Qt::Key_Space);
    EXPECT_TRUE(HeardPressed(form->SweepPauseBtn));
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(surface, &held);
    EXPECT_TRUE(HeardPressed(form->SweepPauseBtn)) << "a held Space toggled again";
    const int horizontal = HeardPosition(form->horizontalTrack);
    const int vertical = HeardPosition(form->verticalTrack);
    const QImage paused = form->BraunForm->RenderPicture(1);
    Settle(400);  // eight ticks of the 50 ms timer
    EXPECT_EQ(HeardPosition(form->horizontalTrack), horizontal);
    EXPECT_EQ(HeardPosition(form->verticalTrack), vertical);
    EXPECT_EQ(form->BraunForm->RenderPicture(1), paused) << "the beam moved while paused";

    QTest::keyClick(surface, Qt::Key_Space);
    EXPECT_FALSE(HeardPressed(form->SweepPauseBtn));
    Settle(400);
    EXPECT_GT(HeardPosition(form->horizontalTrack), horizontal);
    EXPECT_NE(form->BraunForm->RenderPicture(1), paused) << "the beam stood still while playing";
}

TEST_F(SweepTest, CtrlSpaceOnThePanelPausesAndPlays)
{
    form->activateWindow();  // a shortcut is the active window's
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QWidget *focus : std::initializer_list<QWidget *>{form->horizontalTrack, form->AutoAblenkungStep}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        Settle();
        const int step = form->AutoAblenkungStep->value();
        QTest::keyClick(focus, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_TRUE(HeardPressed(form->SweepPauseBtn));
        QTest::keyClick(focus, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_FALSE(HeardPressed(form->SweepPauseBtn));
        EXPECT_EQ(form->AutoAblenkungStep->value(), step) << "the key also reached the field";
    }
}

// One step is one tick of the sweep, at its step size, ending rows as the timer does; it pauses
// the sweep, and the timer's ticks then leave the beam where the step put it.
TEST_F(SweepTest, SingleStepPausesAndMovesTheSweepByExactlyOneTick)
{
    form->AutoAblenkungStep->setValue(3);
    form->horizontalTrack->setValue(95);
    form->verticalTrack->setValue(10);
    form->SweepStepBtn->setFocus();
    struct Tick {
        int horizontal, vertical;
    };
    for (const Tick &after : {Tick{98, 10}, Tick{100, 10}, Tick{-100, 7}, Tick{-97, 7}}) {
        QTest::keyClick(form->SweepStepBtn, Qt::Key_Space);
        EXPECT_TRUE(HeardPressed(form->SweepPauseBtn));
        Settle(120);  // the 50 ms timer ticks meanwhile
        EXPECT_EQ(HeardPosition(form->horizontalTrack), after.horizontal);
        EXPECT_EQ(HeardPosition(form->verticalTrack), after.vertical);
    }

    // With the automatic deflection off a step still walks the raster.
    Click(form->AutoAblenkung);
    Click(form->SweepStepBtn);
    EXPECT_EQ(HeardPosition(form->horizontalTrack), -94);
}

TEST_F(PanelTest, SpaceInAWindowWithoutMotionLeavesTheSweepAlone)
{
    Click(form->SpeedButton1);
    Click(form->SpeedButton2, true);  // the LCD beside the tube
    ASSERT_TRUE(form->BraunForm && form->LCDForm);
    form->LCDForm->Surface()->setFocus();
    Settle();
    QTest::keyClick(form->LCDForm->Surface(), Qt::Key_Space);
    EXPECT_FALSE(HeardPressed(form->SweepPauseBtn));
}
