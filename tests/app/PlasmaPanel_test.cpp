/*
 * Drives the panel's plasma controls with simulated clicks and keystrokes, then compares the text
 * in the spin fields with what CurrentPlasmaOptions reports. The two can differ during editing: an
 * empty field reads as 1, and a typed 0 stays until the focus leaves. The options also outlast the
 * plasma window, which SpeedButton3 opens and closes.
 */
#include "PanelFixture.h"

#include "PlasmaForm.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

// Keys go straight to the line edit inside the spin field; findChild returns null if there is
// none.
QLineEdit *EditorOf(SpinEdit *field)
{
    return field->findChild<QLineEdit *>();
}

} // namespace

TEST_F(PanelTest, PixelCountFieldsTakeOnlyDigitsAndBackspace)
{
    Click(form->SpeedButton3);
    for (SpinEdit *field : {form->PlasmaPixelsX, form->PlasmaPixelsY}) {
        field->setFocus();
        QLineEdit *editor = EditorOf(field);
        editor->selectAll();
        // Of these eight characters only the 3 and the 2 get through, so the text is 32 and one
        // Backspace leaves 3.
        QTest::keyClicks(editor, "3a+-.x 2");
        EXPECT_EQ(field->text(), "32");
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "3");
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(field->text(), "3") << "Enter is discarded as well";
    }
    const PlasmaOptions options = form->CurrentPlasmaOptions();
    EXPECT_EQ(options.pixelsX, 3);
    EXPECT_EQ(options.pixelsY, 3);
}

TEST_F(PanelTest, AnEmptyFieldReadsOneAndZeroDrawsNothingUntilTheFocusLeaves)
{
    Click(form->SpeedButton3);
    form->activateWindow();
    // Qt gives the keyboard focus only within an active window, and losing that focus is what
    // turns the 0 below into 1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->PlasmaPixelsX->setFocus();
    QLineEdit *editor = EditorOf(form->PlasmaPixelsX);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(form->CurrentPlasmaOptions().pixelsX, 1);
    QTest::keyClicks(editor, "0");
    EXPECT_EQ(form->CurrentPlasmaOptions().pixelsX, 0);
    form->PlasmaPixelsY->setFocus();
    Settle();
    EXPECT_EQ(form->PlasmaPixelsX->text(), "1");
    EXPECT_EQ(form->CurrentPlasmaOptions().pixelsX, 1);
}

TEST_F(PanelTest, PlasmaOptionsSurviveClosingAndReopening)
{
    Click(form->SpeedButton3);
    form->PlasmaPixelsX->setValue(4);
    form->PlasmaPixelsY->setValue(2);
    Click(form->HideRibs);
    Click(form->showCaptionsPlasma);
    form->PlasmaTranslateLayers->setValue(120);
    // This click closes the window that the first one opened.
    Click(form->SpeedButton3);
    EXPECT_FALSE(form->PlasmaForm);
    Click(form->SpeedButton3);
    ASSERT_TRUE(form->PlasmaForm);
    const PlasmaOptions options = form->CurrentPlasmaOptions();
    EXPECT_EQ(options.pixelsX, 4);
    EXPECT_EQ(options.pixelsY, 2);
    EXPECT_TRUE(options.hideRibs);
    EXPECT_TRUE(options.showCaptions);
    EXPECT_EQ(options.translateLayers, 120);
}
