/*
 * Sends synthetic key events to widgets with QTest and checks which keys the tracker then reports.
 * The tests hand it no keys: it is built on the main window and learns of them from the events
 * themselves. Two queries recur: NavigationKeys tells what is down now and may be asked
 * repeatedly, while TakeFrameKeys adds the taps since its last call and uses them up. Order
 * therefore matters within a test, since an extra TakeFrameKeys between a tap and its check would
 * swallow the tap.
 */
#include "KeyTracker.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The main window, with a button its keys go to.
class KeyTrackerTest : public ::testing::Test {
protected:
    // The window comes first because the two members below take its address. They are destroyed in
    // reverse, so the tracker goes before the window it was given, and the window then deletes the
    // button as its child.
    QWidget window;
    QPushButton *button = new QPushButton(&window);
    KeyTracker tracker{&window};
};

} // namespace

TEST_F(KeyTrackerTest, SeesKeysWhicheverWidgetOfTheMainWindowTheyReach)
{
    auto *slider = new QSlider(&window);
    auto *readOnly = new QTextEdit(&window);
    // Read-only, the text edit takes no typing, so its keys still count for the model. The
    // editable one in the next test is the opposite case.
    readOnly->setReadOnly(true);
    for (QWidget *widget : {static_cast<QWidget *>(button), static_cast<QWidget *>(slider),
                            static_cast<QWidget *>(readOnly), &window}) {
        SCOPED_TRACE(widget->metaObject()->className());
        QTest::keyPress(widget, Qt::Key_K);
        // Both minus keys send Key_Minus. The keypad modifier alone tells them apart, hence the
        // check that minusMain stays false.
        QTest::keyPress(widget, Qt::Key_Minus, Qt::KeypadModifier);
        HeldKeys keys = tracker.NavigationKeys();
        EXPECT_TRUE(keys.K);
        EXPECT_TRUE(keys.minusKeypad);
        EXPECT_FALSE(keys.minusMain);
        EXPECT_FALSE(keys.I);

        QTest::keyRelease(widget, Qt::Key_K);
        keys = tracker.NavigationKeys();
        EXPECT_FALSE(keys.K);
        EXPECT_TRUE(keys.minusKeypad);
        // With both keys released, the next widget starts with nothing held, and a true answer
        // there must come from its own presses.
        QTest::keyRelease(widget, Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_FALSE(tracker.NavigationKeys().minusKeypad);
    }
}

TEST_F(KeyTrackerTest, KeysTypedIntoATextInputOrADialogAreNotTheModels)
{
    // The dialog is a child of the main window but also a window of its own, so having the main
    // window as an ancestor is not enough to make a key the model's.
    auto *dialog = new QDialog(&window);
    auto *dialogButton = new QPushButton(dialog);
    QPushButton otherWindow;
    struct Case {
        const char *what;
        QWidget *widget;
    };
    const Case cases[] = {
        {"a line edit", new QLineEdit(&window)},
        {"a spin box", new QSpinBox(&window)},
        {"a plain text edit", new QPlainTextEdit(&window)},
        {"a text edit", new QTextEdit(&window)},
        {"a dialog's button", dialogButton},
        {"a dialog", dialog},
        {"another window", &otherWindow},
    };
    for (const Case &c : cases) {
        for (const char key : QByteArray("Gunr kijlqe")) {
            // Qt's codes for letters are those of the capitals: 'k' (0x6B) becomes 'K' (0x4B),
            // which is Qt::Key_K. The space is unchanged and is Qt::Key_Space.
            const auto code = static_cast<Qt::Key>(QChar::toUpper(key));
            QTest::keyPress(c.widget, code);
            QTest::keyRelease(c.widget, code);
        }
        // These keys are all up again, so NavigationKeys would report nothing even if they had
        // been counted. Only TakeFrameKeys can show a tap that was wrongly kept.
        const HeldKeys keys = tracker.TakeFrameKeys();
        EXPECT_FALSE(keys.R || keys.K || keys.I || keys.J || keys.L || keys.Q || keys.E) << c.what;
        QTest::keyPress(c.widget, Qt::Key_W);
        EXPECT_FALSE(tracker.NavigationKeys().W) << c.what << ", held";
        QTest::keyRelease(c.widget, Qt::Key_W);
    }
    // A key pressed in the main window and let go in a text input (the focus moved meanwhile)
    // is let go.
    auto *field = new QLineEdit(&window);
    QTest::keyPress(button, Qt::Key_W);
    ASSERT_TRUE(tracker.NavigationKeys().W);
    QTest::keyRelease(field, Qt::Key_W);
    EXPECT_FALSE(tracker.NavigationKeys().W);
}

// A line edit has no use for Page Up, which goes on to the window around it: still typed there.
TEST_F(KeyTrackerTest, AKeyATextInputLetsPassToItsWindowIsStillTyped)
{
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    // A widget gets the application's focus only while its window is active. Without this wait,
    // setFocus could leave focusWidget() null and the test would not resemble real typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyPress(field, Qt::Key_PageUp);
    EXPECT_FALSE(tracker.NavigationKeys().pageUp);
    QTest::keyRelease(field, Qt::Key_PageUp);

    // The same key with the focus on the button does count, which shows that the text input made
    // the difference above, not the key.
    button->setFocus();
    QTest::keyPress(button, Qt::Key_PageUp);
    EXPECT_TRUE(tracker.NavigationKeys().pageUp);
}

TEST_F(KeyTrackerTest, MainKeyboardPlusIsTheEqualsKeyWithOrWithoutShift)
{
    QTest::keyPress(button, Qt::Key_Equal);
    EXPECT_TRUE(tracker.NavigationKeys().plusMain);
    QTest::keyRelease(button, Qt::Key_Equal);
    // Shift turns the equals key into Key_Plus, the code the keypad's plus also sends. No keypad
    // modifier comes with it, so plusMain must be set and plusKeypad must not.
    QTest::keyPress(button, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(tracker.NavigationKeys().plusMain);
    EXPECT_FALSE(tracker.NavigationKeys().plusKeypad);
}

TEST_F(KeyTrackerTest, ForgetsEveryKeyWhenTheProgramLosesTheFocus)
{
    QTest::keyPress(button, Qt::Key_W);
    QTest::keyPress(button, Qt::Key_R);
    ASSERT_TRUE(tracker.NavigationKeys().W);
    // The release happens in another program; all the tracker learns is the focus loss.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the next line already sees its effect.
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(tracker.NavigationKeys().W, false);
    EXPECT_EQ(tracker.NavigationKeys().R, false);
}

TEST_F(KeyTrackerTest, PageKeysCanBeKeptFromRolling)
{
    QTest::keyPress(button, Qt::Key_PageUp);
    ASSERT_TRUE(tracker.NavigationKeys().pageUp);
    // A key already held stops rolling at once, and new presses do not start it.
    tracker.SetPageKeysRoll(false);
    EXPECT_FALSE(tracker.NavigationKeys().pageUp);
    QTest::keyRelease(button, Qt::Key_PageUp);
    QTest::keyPress(button, Qt::Key_PageDown);
    // J goes down while the page keys are muted, to show that the switch leaves other keys alone.
    QTest::keyPress(button, Qt::Key_J);
    EXPECT_FALSE(tracker.NavigationKeys().pageDown);
    EXPECT_TRUE(tracker.NavigationKeys().J);
    // Let go before rolling is allowed again, so the press below is a fresh one and not a key held
    // across the switch.
    QTest::keyRelease(button, Qt::Key_PageDown);

    tracker.SetPageKeysRoll(true);
    QTest::keyPress(button, Qt::Key_PageDown);
    EXPECT_TRUE(tracker.NavigationKeys().pageDown);
}

TEST_F(KeyTrackerTest, AFrameSeesEveryKeyPressedSinceTheLastFrameOnceAndHeldKeysEveryTime)
{
    QTest::keyPress(button, Qt::Key_K);
    QTest::keyPress(button, Qt::Key_R);
    QTest::keyRelease(button, Qt::Key_R);
    EXPECT_FALSE(tracker.NavigationKeys().R);  // not held any more

    HeldKeys frame = tracker.TakeFrameKeys();
    EXPECT_TRUE(frame.K);
    EXPECT_TRUE(frame.R);
    // K is reported again because it is still down. R was only a tap, and the call before used it
    // up.
    frame = tracker.TakeFrameKeys();
    EXPECT_TRUE(frame.K);
    EXPECT_FALSE(frame.R);

    QTest::keyRelease(button, Qt::Key_K);
    EXPECT_FALSE(tracker.TakeFrameKeys().K);  // pressed before the last frame, which acted on it
}

TEST_F(KeyTrackerTest, TapsThatNoFrameShouldActOnAreForgotten)
{
    // Nothing stays held after a tap, so a key reported below can only come from the remembered
    // presses.
    const auto tap = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(button, key, modifiers);
        QTest::keyRelease(button, key, modifiers);
    };

    tap(Qt::Key_S, Qt::ControlModifier);  // a shortcut, whenever Ctrl is let go
    EXPECT_FALSE(tracker.TakeFrameKeys().S);

    tap(Qt::Key_J);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(tracker.TakeFrameKeys().J);

    tap(Qt::Key_PageUp);
    // The tap was made while page keys still rolled. Switching them off before the frame asks must
    // keep it out of that frame.
    tracker.SetPageKeysRoll(false);
    EXPECT_FALSE(tracker.TakeFrameKeys().pageUp);
    tracker.SetPageKeysRoll(true);

    tap(Qt::Key_L);
    tracker.ForgetTaps();
    EXPECT_FALSE(tracker.TakeFrameKeys().L);
}
