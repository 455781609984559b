/*
 * Checks that the clock turns real milliseconds into a moment within the picture period, scaled by
 * the slow motion and standing still when stopped, and that single steps land in sustain phases.
 */
#include "SubfieldClock.h"

#include <gtest/gtest.h>

#include "PlasmaSubfields.h"

TEST(SubfieldClock, RunsAPeriodIn800MsAtFullSpeedAndTenTimesSlowerAtATenth)
{
    const struct {
        ModelTime time;
        double realMs, nowUs;
    } cases[] = {
        {{true, SlowMotion::Normal}, 400, 10000},
        {{true, SlowMotion::Normal}, 1000, 5000},  // into the next period
        {{true, SlowMotion::Quarter}, 400, 2500},
        {{true, SlowMotion::Tenth}, 1000, 2500},   // an eighth of a period: a subfield on average
        {{false, SlowMotion::Normal}, 1000, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.realMs);
        SubfieldClock clock;
        // Ten equal calls must add up: at full speed each 100 ms adds 2500 us, so 1000 ms gives
        // 25,000, read as 5000.
        for (int k = 0; k < 10; ++k)
            clock.Run(c.time, c.realMs / 10);
        EXPECT_NEAR(clock.Now(), c.nowUs, 1e-6);
    }
}

TEST(SubfieldClock, AStepGoesToTheNextSubfieldsSustainPhaseAndRoundThePeriod)
{
    SubfieldClock clock;
    // 790 ms is 19,750 us, so the first step already has to wrap to subfield 0.
    clock.Run({true, SlowMotion::Normal}, 790);  // in the last subfield
    for (int step = 0; step < 2 * SubfieldCount; ++step) {
        clock.StepSubfield();
        const PeriodMoment moment = MomentAt(clock.Now());
        EXPECT_EQ(moment.subfield, step % SubfieldCount);
        EXPECT_EQ(moment.phase, SubfieldPhase::Sustain);
    }
}
