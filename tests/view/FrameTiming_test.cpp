/*
 * Feeds made-up millisecond ticks to the timing code and checks the gaps between frames and the
 * frame rate title, including ticks that wrap round at 32 bits.
 */
#include "FrameTiming.h"

#include <gtest/gtest.h>

TEST(TickDeltaMs, StaysTheTrueGapAcrossTheSignAndWrapBoundaries)
{
    struct Case {
        std::uint32_t earlier, now;
        float expected;
    };
    // From 4294967290 it takes 6 ticks to wrap to 0 and 6 more to reach 6, so the gap is 12.
    for (const Case &c : {Case{1000, 1016, 16}, Case{2147483640u, 2147483656u, 16}, Case{4294967290u, 6, 12},
                          Case{4294967295u, 0, 1}}) {
        EXPECT_EQ(TickDeltaMs(c.now, c.earlier), c.expected) << c.earlier << " -> " << c.now;
    }
}

TEST(FrameRateCounter, TitlesOncePerSecondWithTheRoundedRate)
{
    struct Case {
        const char *prefix;
        int frames;
        std::uint32_t start;
        const char *title;
    };
    // The last case starts 296 ms before the wrap, so its second runs across it.
    for (const Case &c : {Case{"Plasma - ", 250, 0, "Plasma - 250 FPS"}, Case{"TFT/LCD - ", 250, 0, "TFT/LCD - 250 FPS"},
                          Case{"Plasma - ", 61, 4294967000u, "Plasma - 61 FPS"}}) {
        FrameRateCounter counter(c.start);
        // Frames spread over the second: none of them may change the title before 1000 ms.
        for (int i = 1; i < c.frames; ++i)
            EXPECT_FALSE(counter.CountFrame(c.start + static_cast<std::uint32_t>(i * 999 / c.frames), c.prefix));
        // This call is frame number c.frames at exactly 1000 ms, so the rate equals the frame
        // count.
        const auto title = counter.CountFrame(c.start + 1000, c.prefix);
        ASSERT_TRUE(title) << c.title;
        EXPECT_EQ(*title, c.title);
        // The next interval starts afresh.
        EXPECT_FALSE(counter.CountFrame(c.start + 1999, c.prefix));
    }
}

TEST(FrameRateTitle, RoundsHalvesToEven)
{
    EXPECT_EQ(FrameRateTitle("Braun Tube - ", 60.5f), "Braun Tube - 60 FPS");
    EXPECT_EQ(FrameRateTitle("Braun Tube - ", 61.5f), "Braun Tube - 62 FPS");
    EXPECT_EQ(FrameRateTitle("Braun Tube - ", 61.49f), "Braun Tube - 61 FPS");
}
