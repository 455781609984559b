#include "KeyTracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(KeyTracker, SeesKeysWhateverWidgetHasTheFocus)
{
    KeyTracker tracker;
    QLineEdit field;  // keys typed into a control still navigate
    QTest::keyPress(&field, Qt::Key_K);
    QTest::keyPress(&field, Qt::Key_Minus, Qt::KeypadModifier);
    HeldKeys keys = tracker.NavigationKeys();
    EXPECT_TRUE(keys.K);
    EXPECT_TRUE(keys.minusKeypad);
    EXPECT_FALSE(keys.minusMain);
    EXPECT_FALSE(keys.I);

    QTest::keyRelease(&field, Qt::Key_K);
    keys = tracker.NavigationKeys();
    EXPECT_FALSE(keys.K);
    EXPECT_TRUE(keys.minusKeypad);
}

TEST(KeyTracker, MainKeyboardPlusIsTheEqualsKeyWithOrWithoutShift)
{
    KeyTracker tracker;
    QLineEdit field;
    QTest::keyPress(&field, Qt::Key_Equal);
    EXPECT_TRUE(tracker.NavigationKeys().plusMain);
    QTest::keyRelease(&field, Qt::Key_Equal);
    QTest::keyPress(&field, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(tracker.NavigationKeys().plusMain);
    EXPECT_FALSE(tracker.NavigationKeys().plusKeypad);
}

TEST(KeyTracker, ForgetsEveryKeyWhenTheProgramLosesTheFocus)
{
    KeyTracker tracker;
    QLineEdit field;
    QTest::keyPress(&field, Qt::Key_W);
    QTest::keyPress(&field, Qt::Key_R);
    ASSERT_TRUE(tracker.NavigationKeys().W);
    // The release happens in another program; all the tracker learns is the focus loss.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(tracker.NavigationKeys().W, false);
    EXPECT_EQ(tracker.NavigationKeys().R, false);
}

TEST(KeyTracker, PageKeysCanBeKeptFromRolling)
{
    KeyTracker tracker;
    QLineEdit field;
    QTest::keyPress(&field, Qt::Key_PageUp);
    ASSERT_TRUE(tracker.NavigationKeys().pageUp);
    // A key already held stops rolling at once, and new presses do not start it.
    tracker.SetPageKeysRoll(false);
    EXPECT_FALSE(tracker.NavigationKeys().pageUp);
    QTest::keyRelease(&field, Qt::Key_PageUp);
    QTest::keyPress(&field, Qt::Key_PageDown);
    QTest::keyPress(&field, Qt::Key_J);
    EXPECT_FALSE(tracker.NavigationKeys().pageDown);
    EXPECT_TRUE(tracker.NavigationKeys().J);
    QTest::keyRelease(&field, Qt::Key_PageDown);

    tracker.SetPageKeysRoll(true);
    QTest::keyPress(&field, Qt::Key_PageDown);
    EXPECT_TRUE(tracker.NavigationKeys().pageDown);
}

TEST(KeyTracker, AFrameSeesEveryKeyPressedSinceTheLastFrameOnceAndHeldKeysEveryTime)
{
    KeyTracker tracker;
    QLineEdit field;
    QTest::keyPress(&field, Qt::Key_K);
    QTest::keyPress(&field, Qt::Key_R);
    QTest::keyRelease(&field, Qt::Key_R);
    EXPECT_FALSE(tracker.NavigationKeys().R);  // not held any more

    HeldKeys frame = tracker.TakeFrameKeys();
    EXPECT_TRUE(frame.K);
    EXPECT_TRUE(frame.R);
    frame = tracker.TakeFrameKeys();
    EXPECT_TRUE(frame.K);
    EXPECT_FALSE(frame.R);

    QTest::keyRelease(&field, Qt::Key_K);
    EXPECT_FALSE(tracker.TakeFrameKeys().K);  // pressed before the last frame, which acted on it
}

TEST(KeyTracker, TapsThatNoFrameShouldActOnAreForgotten)
{
    KeyTracker tracker;
    QLineEdit field;
    const auto tap = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(&field, key, modifiers);
        QTest::keyRelease(&field, key, modifiers);
    };

    tap(Qt::Key_S, Qt::ControlModifier);  // a shortcut, whenever Ctrl is let go
    EXPECT_FALSE(tracker.TakeFrameKeys().S);

    tap(Qt::Key_J);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(tracker.TakeFrameKeys().J);

    tap(Qt::Key_PageUp);
    tracker.SetPageKeysRoll(false);
    EXPECT_FALSE(tracker.TakeFrameKeys().pageUp);
    tracker.SetPageKeysRoll(true);

    tap(Qt::Key_L);
    tracker.ForgetTaps();
    EXPECT_FALSE(tracker.TakeFrameKeys().L);
}
