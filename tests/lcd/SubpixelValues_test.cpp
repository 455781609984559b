#include "SubpixelValues.h"
#include "SwatchColor.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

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
    options.colorR = 10;
    options.colorG = 20;
    options.colorB = 30;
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

TEST(SwatchColor, ChannelsRoundTiesToEven)
{
    const std::pair<int, int> cases[] = {{0, 0}, {10, 26}, {30, 76}, {50, 128}, {70, 178},
                                         {90, 230}, {100, 255}, {1, 3}, {2, 5}};
    for (const auto &[position, channel] : cases)
        EXPECT_EQ(SwatchChannel(position), channel) << "position " << position;
}

TEST(SwatchColor, RedIsTheLowestByteBlueTheThird)
{
    struct Case {
        int red, green, blue, color;
    };
    const Case cases[] = {
        {50, 0, 100, 16711808},  // 0xFF0080, purple
        {100, 100, 100, 16777215},
        {0, 0, 0, 0},
        {100, 0, 0, 0x0000FF},
        {0, 100, 0, 0x00FF00},
        {0, 0, 100, 0xFF0000},
        {10, 30, 70, 0xB24C1A},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SwatchColor(c.red, c.green, c.blue), c.color) << c.red << " " << c.green << " " << c.blue;
}
