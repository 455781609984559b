#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "PlasmaForm.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstdint>

namespace {

QLineEdit *TextOf(SpinEdit *field)
{
    return field->findChild<QLineEdit *>();
}

// Replaces the field's whole text with what the clipboard holds, as a paste from the menu does.
void PasteOver(SpinEdit *field, const QString &pasted)
{
    field->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    TextOf(field)->selectAll();
    TextOf(field)->paste();
}

void LeaveField(SpinEdit *field)
{
    QTest::keyClick(field, Qt::Key_Return);  // editing finished, as when the focus leaves
    field->clearFocus();
}

struct Paste {
    const char *text;
    int whileEditing;  // TextValue() before the field is left; -1: the text was refused
    int afterwards;    // TextValue() once the field is left
};

} // namespace

// Whatever lands in a field, it reads as a number within reach, comes into range when left,
// and its arrows go on working from there.
TEST_F(PanelTest, SpinEditsSurvivePastedEmptyHugeAndNonNumericText)
{
    for (SpinEdit *field : {form->AutoAblenkungStep, form->PlasmaPixelsX, form->PlasmaPixelsY}) {
        const int low = field->minimum();
        const int high = field->maximum();
        const Paste pastes[] = {
            {"abc", -1, 4},
            {"12x", -1, 4},
            {"-5", -1, 4},
            {"+3", -1, 4},
            {"", low, low},
            {"0", 0, low},
            {"99999999999999999999999999", high, high},
            {"٣", -1, 4},  // a digit, but not an ASCII one
        };
        for (const Paste &paste : pastes) {
            const QString pasted = QString::fromUtf8(paste.text);
            field->setValue(4);
            PasteOver(field, pasted);
            if (paste.whileEditing < 0) {
                EXPECT_EQ(TextOf(field)->text(), "4") << paste.text;
                EXPECT_EQ(field->TextValue(), 4) << paste.text;
            } else {
                EXPECT_EQ(field->TextValue(), paste.whileEditing) << paste.text;
            }
            LeaveField(field);
            EXPECT_EQ(field->TextValue(), paste.afterwards) << paste.text;
            EXPECT_EQ(field->value(), paste.afterwards) << paste.text;

            field->setFocus();
            QTest::keyClick(field, paste.afterwards == high ? Qt::Key_Down : Qt::Key_Up);
            const int stepped = paste.afterwards == high ? high - 1 : paste.afterwards + 1;
            EXPECT_EQ(field->TextValue(), stepped) << paste.text;
            LeaveField(field);
        }
    }
}

TEST_F(PanelTest, HugePixelCountsAndStepPastedWhileTheModelsRun)
{
    Click(form->SpeedButton3);
    ASSERT_TRUE(form->PlasmaForm);
    PasteOver(form->PlasmaPixelsX, QStringLiteral("123456789012345678901234567890"));
    PasteOver(form->PlasmaPixelsY, QStringLiteral("99999"));
    EXPECT_EQ(form->CurrentPlasmaOptions().pixelsX, 9999);
    EXPECT_EQ(form->CurrentPlasmaOptions().pixelsY, 9999);
    // Frames go on at this grid size.
    FramesSeen frames;
    form->PlasmaForm->Surface()->installEventFilter(&frames);
    QElapsedTimer timer;
    timer.start();
    while (frames.count < 3 && timer.elapsed() < 60000)  // seconds a frame on a loaded machine
        Settle(10);
    EXPECT_GE(frames.count, 3);
    form->PlasmaForm->Surface()->removeEventFilter(&frames);
    LeaveField(form->PlasmaPixelsX);
    LeaveField(form->PlasmaPixelsY);

    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);
    Click(form->AutoAblenkung);
    PasteOver(form->AutoAblenkungStep, QStringLiteral("4294967297"));  // 2^32 + 1 must not wrap to 1
    form->horizontalTrack->setValue(-100);
    form->AutoAblenkungTmrTimer();
    EXPECT_EQ(form->horizontalTrack->value(), -90);
}

// Holding "-" on the largest grid shrinks it from filling the window, through every cell in the
// view volume, to a speck and through zero. Each frame is waited for by count; drawing every cell in view would
// take hours a frame and the test would never end. Between any two frames the projection
// buttons and the close box answer.
TEST_F(PanelTest, HoldingMinusOnTheLargestGridKeepsFramesComingAndTheControlsAnswering)
{
    std::uint32_t now = 0;
    form->SetTickSource([&] { return now; });
    Click(form->SpeedButton3);
    ASSERT_TRUE(form->PlasmaForm);
    form->PlasmaPixelsX->setValue(9999);
    form->PlasmaPixelsY->setValue(9999);
    DisplayWindow *window = form->PlasmaForm;
    FramesSeen frames;
    window->Surface()->installEventFilter(&frames);
    const auto nextFrame = [&] {
        const int before = frames.count;
        while (frames.count == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    nextFrame();

    QTest::keyPress(window->Surface(), Qt::Key_Minus);
    int framesHeld = 0;
    while (window->Pose().Scale > 0 && framesHeld < 100) {
        // Half the remaining scale per frame ("-" takes 0.0005 a millisecond).
        now += std::max<std::uint32_t>(1, static_cast<std::uint32_t>(window->Pose().Scale / 0.001f));
        nextFrame();
        ++framesHeld;
        QPushButton *other = form->viewOrtho->isChecked() ? form->viewPerspective : form->viewOrtho;
        other->click();
        EXPECT_TRUE(other->isChecked()) << "frame " << framesHeld;
        EXPECT_EQ(form->Model3DCheck->isChecked(), other == form->viewPerspective) << "frame " << framesHeld;
    }
    QTest::keyRelease(window->Surface(), Qt::Key_Minus);
    EXPECT_LE(window->Pose().Scale, 0);
    EXPECT_GE(framesHeld, 10);
    window->Surface()->removeEventFilter(&frames);

    window->close();
    Settle();
    EXPECT_FALSE(form->PlasmaForm);
}
