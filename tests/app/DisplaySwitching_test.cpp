/*
 * Opens, swaps and closes the three model windows through the panel's buttons and checks what
 * follows: which windows exist, which tabs show, which button is checked and which window draws.
 * Drawing belongs to the one holder of the render slot; another open window stays frozen with its
 * picture. The form's window references turn false once their window is gone, so tests assert them
 * before use. Later tests cover full screen, resizing of a frozen window, assistive technology,
 * frame timing and a window whose OpenGL set-up fails.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "LCDForm.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PlasmaForm.h"

#include "DisplaySurface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTimer>
#include <memory>

namespace {

// One flag per tab, filled by position in TabsOf and in the constants below. All are bool, so the
// compiler would not notice a swapped pair: a new tab must go into the same place in each of them.
struct Visible {
    bool beamOptions, information, lessons, lightOptionsLcd, optionsPlasma, optionsLcd, optionsTube, measure, selectScreen;
    bool operator==(const Visible &) const = default;
};

Visible TabsOf(const TSettingsForm &form)
{
    const PageControl *pages = form.PageControl1;
    return {pages->IsTabVisible(form.StrahlenRoehreTab), pages->IsTabVisible(form.TabSheet4),
            pages->IsTabVisible(form.LessonsTab),        pages->IsTabVisible(form.StrahlenLCDTab),    pages->IsTabVisible(form.OptionsPlasma),
            pages->IsTabVisible(form.OptionsLCD),        pages->IsTabVisible(form.OptionsTube),
            pages->IsTabVisible(form.MeasureTab),        pages->IsTabVisible(form.TabSheet5)};
}

// The information, lessons and screen type tabs show in all three states. The tube adds its beam,
// options and measure tabs, the LCD its light and options tabs.
constexpr Visible Nothing{false, true, true, false, false, false, false, false, true};
constexpr Visible TubePages{true, true, true, false, false, false, true, true, true};
constexpr Visible LcdPages{false, true, true, true, false, true, false, false, true};

} // namespace

TEST_F(PanelTest, StartsWithNoModelWindowOnTheScreenTypePage)
{
    EXPECT_EQ(form->windowTitle(), "Presentation: Veloran - Main Window");
    EXPECT_EQ(form->centralWidget()->size(), QSize(738, 477));
    EXPECT_FALSE(form->BraunForm || form->LCDForm || form->PlasmaForm);
    EXPECT_EQ(TabsOf(*form), Nothing);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet5);
    EXPECT_TRUE(form->BraunBtn->isChecked());
    EXPECT_TRUE(form->viewOrtho->isChecked());
}

TEST_F(PanelTest, ScreenTypeButtonOpensAndClosesItsWindowTwice)
{
    // The second round shows that closing left nothing behind that would keep the window from
    // opening again.
    for (int round = 0; round < 2; ++round) {
        Click(form->SpeedButton1);
        ASSERT_TRUE(form->BraunForm);
        EXPECT_TRUE(form->RenderSlot().Holds(form->BraunForm));
        EXPECT_TRUE(form->BraunForm->IsCreated());
        EXPECT_TRUE(form->BraunForm->isMaximized());
        EXPECT_EQ(TabsOf(*form), TubePages);
        Click(form->SpeedButton1);
        EXPECT_FALSE(form->BraunForm);
        EXPECT_EQ(form->RenderSlot().Holder(), nullptr);
        EXPECT_EQ(TabsOf(*form), Nothing);
        EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
    }
}

// A plain click swaps the tube for the LCD; the second argument of Click holds Ctrl, which keeps
// the LCD open beside the plasma window. The newest window takes the render slot, while the tabs
// of both kinds show.
TEST_F(PanelTest, AnotherKindReplacesTheOpenWindowUnlessCtrlIsHeld)
{
    Click(form->SpeedButton1);
    Click(form->SpeedButton2);
    EXPECT_FALSE(form->BraunForm);
    ASSERT_TRUE(form->LCDForm);
    EXPECT_EQ(TabsOf(*form), LcdPages);

    Click(form->SpeedButton3, true);
    ASSERT_TRUE(form->LCDForm);
    ASSERT_TRUE(form->PlasmaForm);
    EXPECT_TRUE(form->RenderSlot().Holds(form->PlasmaForm));
    EXPECT_TRUE(form->PageControl1->IsTabVisible(form->OptionsPlasma));
    EXPECT_TRUE(form->PageControl1->IsTabVisible(form->OptionsLCD));
}

TEST_F(PanelTest, ClosingByTheButtonOfAnOpenKindLeavesTheOthersFrozen)
{
    Click(form->SpeedButton1);
    Click(form->SpeedButton3, true);
    EXPECT_TRUE(form->SpeedButton3->isChecked());
    EXPECT_FALSE(form->SpeedButton1->isChecked());

    // The tube is open, though frozen and with its button unchecked, so this press closes it
    // instead of bringing it to the front.
    Click(form->SpeedButton1);
    EXPECT_FALSE(form->BraunForm);
    ASSERT_TRUE(form->PlasmaForm);
    // The group shows the last pressed button, whatever is open; nothing renders now.
    EXPECT_TRUE(form->SpeedButton1->isChecked());
    EXPECT_FALSE(form->SpeedButton3->isChecked());
    EXPECT_EQ(form->RenderSlot().Holder(), nullptr);
}

TEST_F(PanelTest, WindowClosedFromItsFrameEmptiesItsReferenceAndCanBeReopened)
{
    Click(form->SpeedButton2);
    ASSERT_TRUE(form->LCDForm);
    form->LCDForm->close();
    Settle();
    EXPECT_FALSE(form->LCDForm);
    EXPECT_EQ(TabsOf(*form), Nothing);
    // Closing from the frame unchecks the button, whereas closing by the button itself leaves it
    // checked, as in the test before.
    EXPECT_FALSE(form->SpeedButton2->isChecked());
    Click(form->SpeedButton2);
    EXPECT_TRUE(form->LCDForm);
    EXPECT_TRUE(form->SpeedButton2->isChecked());
}

TEST_F(PanelTest, CtrlFTogglesTheActiveModelWindowAndDoesNothingWithoutOne)
{
    // With no model window open the call must neither fail nor open one.
    form->ToggleActiveModelWindow();
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());

    Click(form->SpeedButton3);
    ASSERT_TRUE(form->PlasmaForm->isMaximized());
    form->ToggleActiveModelWindow();
    EXPECT_FALSE(form->PlasmaForm->isMaximized());
    Settle();
    EXPECT_EQ(form->PlasmaForm->Surface()->size(), QSize(384, 262)) << "the plasma window's normal client size";
    form->ToggleActiveModelWindow();
    EXPECT_TRUE(form->PlasmaForm->isMaximized());
}

TEST_F(PanelTest, FullscreenTwiceReturnsToANormalWindowWithTheModelMaximised)
{
    Click(form->SpeedButton1);
    Click(form->Button7);
    EXPECT_TRUE(form->isFullScreen());
    // Full screen takes the model out of its maximised state, and the way back must restore it.
    EXPECT_FALSE(form->BraunForm->isMaximized());
    Click(form->Button7);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_TRUE(form->BraunForm->isMaximized());
    // The window kept its context and resources through both switches.
    EXPECT_TRUE(form->BraunForm->IsCreated());
}

TEST_F(PanelTest, AFrozenWindowKeepsAPictureWhenResized)
{
    Click(form->SpeedButton1);
    Click(form->SpeedButton3, true);
    // Tiling gives the tube window a new size while the plasma window holds the slot, so the tube
    // needs a picture at that size without becoming the drawing window.
    form->MdiArea()->tileSubWindows();
    Settle(200);
    ASSERT_TRUE(form->RenderSlot().Holds(form->PlasmaForm));
    // The Braun tube's yellow cathode must still be there after the tiling resized its window.
    const QImage picture = form->BraunForm->Surface()->grabFramebuffer();
    ASSERT_EQ(picture.size(), form->BraunForm->Surface()->size());
    int yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Adds 1 for a yellow pixel: (255, 255, 0) counts, white fails on blue. Asking for
            // more than 50 keeps a few stray pixels from passing.
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 60;
        }
    EXPECT_GT(yellow, 50);
    // Reading the tube's picture must not have moved the slot either.
    EXPECT_TRUE(form->RenderSlot().Holds(form->PlasmaForm));
}

TEST_F(PanelTest, HiddenTabsAreHiddenFromAssistiveTechnology)
{
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(form->PageControl1->TabOf(form->OptionsTube));
    ASSERT_TRUE(tab);
    // The same interface is asked again after the click, so its state has to follow the tab and
    // not be fixed when it was made.
    EXPECT_TRUE(tab->state().invisible);
    Click(form->SpeedButton1);
    EXPECT_FALSE(tab->state().invisible);
    EXPECT_EQ(tab->text(QAccessible::Name), "Options Tube");
    QAccessibleInterface *diagonal = QAccessible::queryAccessibleInterface(form->Button6);
    EXPECT_FALSE(diagonal->text(QAccessible::Name).isEmpty());
}

TEST_F(PanelTest, FramesAreTimedByTheTickAcrossItsWrapAndTitledOncePerSecond)
{
    // A tick that advances 8 ms at every reading (two readings per frame) and wraps soon.
    auto now = std::make_shared<std::uint32_t>(4294967295u - 500);
    // The tick starts 500 below its largest value, so the 63rd reading wraps to 3, about halfway
    // through the first measured second of some 125 readings. A difference not taken in unsigned
    // 32 bits would spoil the rate.
    form->SetTickSource([now] { return *now += 8; });
    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);
    EXPECT_EQ(form->BraunForm->windowTitle(), "Braun Tube");
    QElapsedTimer waited;
    waited.start();
    // The title changes only after a second of simulated time; the 20 seconds are real time and
    // keep the loop from running for ever.
    while (form->BraunForm->windowTitle() == "Braun Tube" && waited.elapsed() < 20000)
        Settle(20);
    // Two readings of 8 ms make 16 ms a frame, and 1000 / 16 gives the 62.5 frames a second
    // expected below.
    EXPECT_EQ(form->BraunForm->FrameDeltaMs(), 16.0f);
    const float fps = form->BraunForm->MeasuredFps();
    EXPECT_NEAR(fps, 62.5f, 2.0f);
    EXPECT_EQ(form->BraunForm->windowTitle().toStdString(), FrameRateTitle("Braun Tube - ", fps));
}

// A window whose OpenGL set-up fails, opened with Ctrl beside a drawing one, must not take the
// drawing away from it: the failed window never held the slot, so its clean-up frees nothing.
TEST_F(PanelTest, AWindowThatCannotDrawLeavesTheOtherWindowDrawing)
{
    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);

    // No context can be made in this format, so the plasma window's set-up fails.
    const QSurfaceFormat usual = QSurfaceFormat::defaultFormat();
    QSurfaceFormat impossible = usual;
    impossible.setRenderableType(QSurfaceFormat::OpenVG);
    QSurfaceFormat::setDefaultFormat(impossible);
    QString shown;
    // Set before the click, because the error box is modal and holds the click up until it is
    // closed; the timer fires in the box's own event loop. If no box is up by then, shown stays
    // empty and the check below fails.
    QTimer::singleShot(200, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    Click(form->SpeedButton3, true);
    // The default format is global: restored before the first assertion that could end the test,
    // or later windows would fail as well.
    QSurfaceFormat::setDefaultFormat(usual);
    EXPECT_TRUE(shown.contains("Plasma")) << shown.toStdString();
    EXPECT_FALSE(form->PlasmaForm);
    ASSERT_TRUE(form->BraunForm);

    FramesSeen frames;
    form->BraunForm->Surface()->installEventFilter(&frames);
    Settle(500);
    form->BraunForm->Surface()->removeEventFilter(&frames);
    // Holding the slot alone would not prove that the tube draws, so its frames are counted over
    // half a second too.
    EXPECT_GE(frames.count, 5) << "the tube window froze";
    EXPECT_TRUE(form->RenderSlot().Holds(form->BraunForm));
}
