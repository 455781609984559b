/*
 * Checks how positions from 0 to 100 become channel values and one packed colour number.
 */
#include "SwatchColor.h"

#include <gtest/gtest.h>

#include <utility>

TEST(SwatchColor, ChannelsRoundTiesToEven)
{
    // A channel is position * 2.55, with halves going to the even neighbour: 10 gives 25.5 and so
    // 26, 30 gives 76.5 and so 76.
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
    // The first row is 128 + 0 * 256 + 255 * 65536 = 16711808.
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
