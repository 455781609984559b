#include "SubpixelValues.h"

#include <gtest/gtest.h>

#include <array>

TEST(SubpixelValues, TwistStepAndExitHeightFollowTheValue)
{
    struct Case {
        int value;
        float twist, step, exitHeight;
    };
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
