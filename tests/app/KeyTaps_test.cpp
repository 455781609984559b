#include "PanelFixture.h"
#include "BraunForm.h"
#include "DisplaySurface.h"
#include "PoseReadout.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <cstdint>
#include <functional>

namespace {

constexpr std::uint32_t FrameMs = 20;

} // namespace

// Keys reach the program as events, frames run between them: a key pressed and released before
// the next frame (a quick tap, or any tap while a heavy scene draws) must act on that frame, once,
// while a held key keeps moving the model by one step a frame.
class KeyTapTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        form->SetTickSource([this] { return now; });
        Click(form->SpeedButton1);
        ASSERT_TRUE(form->BraunForm);
        window = form->BraunForm;
        window->Surface()->installEventFilter(&frames);
        NextFrame();
    }

    void TearDown() override
    {
        window->Surface()->removeEventFilter(&frames);
        PanelTest::TearDown();
    }

    // One frame FrameMs after the last; any further frame before this returns takes no time.
    void NextFrame()
    {
        now += FrameMs;
        const int before = frames.count;
        while (frames.count == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // What the Information page shows once its readout has caught up with the window.
    QString Readout()
    {
        Settle(150);
        return form->PositionsLbl->text();
    }

    static QString ReadoutOf(const ViewPose &pose)
    {
        return PoseReadoutText(pose, QLocale().decimalPoint().at(0)).remove(QLatin1Char('\r'));
    }

    std::uint32_t now = 1000;
    DisplayWindow *window = nullptr;
    FramesSeen frames;
};

TEST_F(KeyTapTest, AHeldKeyTurnsOneStepAFrame)
{
    QTest::keyPress(window->Surface(), Qt::Key_K);
    for (int frame = 1; frame <= 3; ++frame) {
        NextFrame();
        EXPECT_EQ(window->Pose().RotationX, 0.5f * frame) << "frame " << frame;  // 0.025 a millisecond
    }
    QTest::keyRelease(window->Surface(), Qt::Key_K);
    NextFrame();
    EXPECT_EQ(window->Pose().RotationX, 1.5f);
    ViewPose turned = InitialPose(DisplayKind::Tube);
    turned.RotationX = 1.5f;
    EXPECT_EQ(Readout().toStdString(), ReadoutOf(turned).toStdString());
}

TEST_F(KeyTapTest, ATapBetweenTwoFramesActsOnTheNextFrameOnce)
{
    struct Case {
        Qt::Key key;
        const char *what;
        std::function<void(ViewPose &)> change;  // what one frame of the key does
    };
    const Case cases[] = {
        {Qt::Key_R, "reset", [](ViewPose &pose) { pose = InitialPose(DisplayKind::Tube); }},
        {Qt::Key_J, "turn", [](ViewPose &pose) { pose.RotationY -= 0.5f; }},
        {Qt::Key_PageUp, "roll", [](ViewPose &pose) { pose.RotationZ += 0.2f; }},
        {Qt::Key_W, "move", [](ViewPose &pose) { pose.TranslationY += 0.2f; }},
    };
    for (const Case &c : cases) {
        // Turned first, so that the reset has something to undo.
        QTest::keyPress(window->Surface(), Qt::Key_K);
        NextFrame();
        QTest::keyRelease(window->Surface(), Qt::Key_K);
        ViewPose expected = window->Pose();
        c.change(expected);

        // Press and release are both delivered before the next frame runs.
        QTest::keyPress(window->Surface(), c.key);
        QTest::keyRelease(window->Surface(), c.key);
        NextFrame();
        EXPECT_EQ(ReadoutOf(window->Pose()).toStdString(), ReadoutOf(expected).toStdString()) << c.what;
        NextFrame();
        EXPECT_EQ(Readout().toStdString(), ReadoutOf(expected).toStdString()) << c.what << ", a frame later";
    }
}

// Ctrl+key is one of the program's shortcuts, also when Ctrl is let go before the next frame.
TEST_F(KeyTapTest, ATapWithCtrlDoesNotMoveTheModel)
{
    const ViewPose before = window->Pose();
    QTest::keyPress(window->Surface(), Qt::Key_W, Qt::ControlModifier);
    QTest::keyRelease(window->Surface(), Qt::Key_W, Qt::ControlModifier);
    NextFrame();
    EXPECT_EQ(ReadoutOf(window->Pose()).toStdString(), ReadoutOf(before).toStdString());
}
