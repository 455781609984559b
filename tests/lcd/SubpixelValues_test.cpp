#include "SubpixelValues.h"

#include <gtest/gtest.h>

#include <array>

TEST(SubpixelValues, TwistStepAndExitHeightFollowTheValue)
{
    struct Case {
        int value;
        float twist, step, exitHeight;
    };
    // All three figures grow evenly with the value: at 50 the twist is 50 * 0.9 = 45, the step 45
    // / 6 = 7.5 and the exit height 50 * 0.013 = 0.65.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 0.9f, 0.15f, 0.013f},
        {50, 45, 7.5f, 0.65f},
        {100, 90, 15, 1.3f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(TwistAngle(c.value), c.twist);
        EXPECT_FLOAT_EQ(CrystalStep(c.value), c.step);
        EXPECT_FLOAT_EQ(ExitHeight(c.value), c.exitHeight);
        // The sixth molecule ends at the full twist.
        EXPECT_FLOAT_EQ(6 * CrystalStep(c.value), TwistAngle(c.value));
    }
}

TEST(SubpixelValues, EachKindReadsItsOwnBarAndShinesInItsPrimary)
{
    LcdOptions options;
    SetValue(options, SubpixelKind::Red, 10);
    SetValue(options, SubpixelKind::Green, 20);
    SetValue(options, SubpixelKind::Blue, 30);
    EXPECT_EQ(ValueOf(options, SubpixelKind::Red), 10);
    EXPECT_EQ(ValueOf(options, SubpixelKind::Green), 20);
    EXPECT_EQ(ValueOf(options, SubpixelKind::Blue), 30);
    const SubpixelColor red = PrimaryColorOf(SubpixelKind::Red);
    const SubpixelColor green = PrimaryColorOf(SubpixelKind::Green);
    const SubpixelColor blue = PrimaryColorOf(SubpixelKind::Blue);
    EXPECT_EQ((std::array{red.red, red.green, red.blue}), (std::array{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ((std::array{green.red, green.green, green.blue}), (std::array{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ((std::array{blue.red, blue.green, blue.blue}), (std::array{0.0f, 0.0f, 1.0f}));
}

// The voltage is the state and the track its view, in whole per cent of the light let through.
TEST(SubpixelValues, TheTrackIsTheLightTheCellVoltageLetsThrough)
{
    struct Case {
        int millivolts, value;
    };
    for (const Case &c : {Case{0, 100}, Case{1000, 98}, Case{1500, 90}, Case{2100, 50}, Case{2700, 10}, Case{3500, 1},
                          Case{4000, 0}, Case{5000, 0}})
        EXPECT_EQ(SubpixelValueAt(c.millivolts), c.value) << c.millivolts << " mV";
    // Every position of the track stands for one voltage, which shows that position again.
    for (int value = 0; value <= 100; ++value)
        EXPECT_EQ(SubpixelValueAt(MillivoltsForValue(value)), value) << value;
    EXPECT_EQ(MillivoltsForValue(100), 0);
    EXPECT_EQ(MillivoltsForValue(0), 5000);
    // The panel starts at full voltage, where the track has always started: dark.
    EXPECT_EQ(ValueOf(LcdOptions{}, SubpixelKind::Green), 0);
}

TEST(SubpixelValues, MalusHeightFollowsTheSquaredCosineOfTheAngleToThePolarization)
{
    // phi = 90° - turn: crossed at 0, parallel at 90.
    struct Case {
        int turn;
        float height;
    };
    for (const Case &c : {Case{0, 0}, Case{30, 1.3f * 0.25f}, Case{45, 0.65f}, Case{60, 1.3f * 0.75f}, Case{90, 1.3f}})
        EXPECT_NEAR(MalusExitHeight(c.turn), c.height, 1e-6) << c.turn;
}
