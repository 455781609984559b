/*
 * Checks that the program icon exists in the sizes the windows need and that it really appears in
 * a model window's title bar. Both tests render to an image and count strongly red and strongly
 * green pixels, which stand for the icon's two phosphor dots.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "ProgramIcon.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

// Pixels that only the icon's red and green phosphor dots have: the title bar's own colours and
// the toolkit's default window icon have no strong red.
struct DotPixels {
    int red = 0;
    int green = 0;
};

// Each comparison adds 0 or 1. No pixel can count twice, because a red one needs a red channel
// above 170 and a green one needs it below 110.
DotPixels CountDotPixels(const QImage &image)
{
    DotPixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count.red += pixel.red() > 170 && pixel.green() < 110 && pixel.blue() < 110;
            count.green += pixel.green() > 150 && pixel.red() < 110 && pixel.blue() < 120;
        }
    }
    return count;
}

TEST(ProgramIcon, HasEverySizeTheWindowsDrawIn)
{
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const DotPixels dots = CountDotPixels(icon.pixmap(16).toImage());
    EXPECT_GE(dots.red, 4) << "the red dot must stay visible at 16 px";
    EXPECT_GE(dots.green, 4) << "the green dot must stay visible at 16 px";
}

using ProgramIconWindows = PanelTest;

// The alias gives this test a suite name of its own, as GoogleTest does not let TEST and TEST_F
// share one.
TEST_F(ProgramIconWindows, ModelWindowShowsTheIconInItsTitleBar)
{
    qApp->setWindowIcon(ProgramIcon());
    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);
    DisplayWindow *window = form->BraunForm;
    Settle(200);

    QStyleOptionTitleBar option;
    option.initFrom(window);
    const int titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    // The title bar is part of the widget's own area here, so grabbing its top strip, as high as
    // the style's title bar, captures the icon.
    const QImage titleBar = window->grab(QRect(0, 0, window->width(), titleHeight)).toImage();
    const DotPixels dots = CountDotPixels(titleBar);
    EXPECT_GE(dots.red, 2);
    EXPECT_GE(dots.green, 2);
}

} // namespace
