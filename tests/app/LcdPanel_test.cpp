/*
 * Checks the panel's LCD controls through the colour swatch they mix, the open LCD window and the
 * options read back from them. SpeedButton2 both opens and closes the window, so two clicks reopen
 * it, and the controls keep their state across that.
 */
#include "PanelFixture.h"

#include "ColorTrackBar.h"
#include "LCDForm.h"
#include "LcdScene.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSlider>

// The colour holds red in the lowest byte, then green, then blue. A bar's 0 to 100 is scaled to 0
// to 255 with halves going to the even number: 10 gives 25.5 and so 26, while 30 gives 76.5 and so
// 76.
TEST_F(PanelTest, SwatchMixesAllThreeBarsAndStaysWhiteUntilTheFirstChange)
{
    EXPECT_EQ(form->SwatchColor(), 0xFFFFFF);
    struct Case {
        int red, green, blue, colour;
    };
    for (const Case &c : {Case{50, 0, 100, 16711808}, Case{100, 100, 100, 16777215}, Case{0, 0, 0, 0},
                          Case{10, 30, 70, 178 * 65536 + 76 * 256 + 26}}) {
        form->LCDColorR->SetPosition(c.red);
        form->LCDColorG->SetPosition(c.green);
        form->LCDColorB->SetPosition(c.blue);
        EXPECT_EQ(form->SwatchColor(), c.colour) << c.red << "/" << c.green << "/" << c.blue;
        EXPECT_EQ(form->ColorShape->palette().color(QPalette::Window),
                  QColor(c.colour & 0xFF, (c.colour >> 8) & 0xFF, c.colour >> 16));
    }
}

TEST_F(PanelTest, ABarSetToItsOwnPositionRaisesNoEvent)
{
    QSignalSpy changes(form->LCDColorG, &ColorTrackBar::PositionChanged);
    form->LCDColorG->SetPosition(0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(form->SwatchColor(), 0xFFFFFF);
    form->LCDColorG->SetPosition(140);  // beyond the bar: it stops at 100
    EXPECT_EQ(form->LCDColorG->Position(), 100);
    form->LCDColorG->SetPosition(100);
    // The one change is from 0 to 100; neither the 0 at the start nor the second 100 counts.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(PanelTest, FullSizeRebuildsTheOpenWindowAndAReopenedWindowStartsAtNormalSize)
{
    Click(form->fullSizedPixels);  // no LCD window: only the box changes
    EXPECT_TRUE(form->fullSizedPixels->isChecked());
    Click(form->fullSizedPixels);

    Click(form->SpeedButton2);
    ASSERT_TRUE(form->LCDForm);
    Click(form->fullSizedPixels);
    EXPECT_EQ(form->LCDForm->Lcd().SubpixelHeight, 6.0f);

    Click(form->SpeedButton2);
    Click(form->SpeedButton2);
    ASSERT_TRUE(form->LCDForm);
    EXPECT_TRUE(form->fullSizedPixels->isChecked());
    EXPECT_EQ(form->LCDForm->Lcd().SubpixelHeight, 2.0f);
    // The box is still checked from before, so this click unchecks it and the height stays 2; the
    // next one checks it and brings the height to 6.
    Click(form->fullSizedPixels);
    EXPECT_EQ(form->LCDForm->Lcd().SubpixelHeight, 2.0f);
    Click(form->fullSizedPixels);
    EXPECT_EQ(form->LCDForm->Lcd().SubpixelHeight, 6.0f);
}

TEST_F(PanelTest, LcdOptionsReadTheControlsAndSurviveAReopen)
{
    const LcdOptions defaults = form->CurrentLcdOptions();
    EXPECT_TRUE(defaults.showPixelG);
    EXPECT_FALSE(defaults.showPixelR || defaults.showPixelB || defaults.turnedOn || defaults.showCaptions);
    Click(form->SpeedButton2);
    Click(form->LCDTurnedOn);
    form->LCDLightProgress->setValue(5);
    form->LCDColorB->SetPosition(40);
    Click(form->SpeedButton2);
    Click(form->SpeedButton2);
    const LcdOptions after = form->CurrentLcdOptions();
    EXPECT_TRUE(after.turnedOn);
    EXPECT_EQ(after.lightProgress, 5);
    EXPECT_EQ(ValueOf(after, SubpixelKind::Blue), 40);
}
