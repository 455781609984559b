#include "ModelTime.h"

#include <gtest/gtest.h>

// Over one effective interval of a timer ticking at its own interval, the model moves exactly
// once, on the last tick of it, and again after each further interval.
TEST(ModelTime, SlowMotionStretchesTheTimersIntervalAndMovesOncePerStretch)
{
    struct Case {
        int timerIntervalMs;
        SlowMotion speed;
        int effectiveMs;
    };
    for (const Case &c : {Case{50, SlowMotion::Normal, 50}, Case{50, SlowMotion::Quarter, 200},
                          Case{50, SlowMotion::Tenth, 500}, Case{100, SlowMotion::Quarter, 400},
                          Case{1, SlowMotion::Tenth, 10}, Case{1000, SlowMotion::Tenth, 10000}}) {
        SCOPED_TRACE(testing::Message() << c.timerIntervalMs << " ms at speed " << int(c.speed));
        EXPECT_EQ(EffectiveTickInterval(c.timerIntervalMs, c.speed), c.effectiveMs);
        const int ticksPerMove = c.effectiveMs / c.timerIntervalMs;
        TickDivider divider;
        for (int tick = 1; tick <= 3 * ticksPerMove; ++tick)
            EXPECT_EQ(divider.Moves({true, c.speed}), tick % ticksPerMove == 0) << "tick " << tick;
    }
}

TEST(ModelTime, PausedNothingMovesAndPlayingAgainWaitsAWholeInterval)
{
    TickDivider divider;
    const ModelTime quarter{true, SlowMotion::Quarter};
    for (int tick = 0; tick < 3; ++tick)
        divider.Moves(quarter);
    for (int tick = 0; tick < 20; ++tick)
        EXPECT_FALSE(divider.Moves({false, SlowMotion::Quarter}));
    for (int tick = 1; tick < 4; ++tick)
        EXPECT_FALSE(divider.Moves(quarter)) << "tick " << tick << " after playing again";
    EXPECT_TRUE(divider.Moves(quarter));
}
