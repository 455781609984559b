#include "PoseFlight.h"

#include <gtest/gtest.h>

namespace {

// A flight whose pose is its elapsed time in X, so a test sees which moment was asked for.
PoseFlight TimedFlight(double seconds)
{
    return PoseFlight(
        [](double elapsed) {
            ViewPose pose;
            pose.RotationX = static_cast<float>(elapsed);
            pose.Scale = 1;
            return pose;
        },
        seconds);
}

} // namespace

TEST(PoseFlight, RunsFromTheFirstFrameToItsEndAcrossTheTickWrap)
{
    PoseFlight flight = TimedFlight(2);
    ViewPose pose;
    const std::uint32_t start = 0xFFFFFC18u;  // a second before the tick wraps
    EXPECT_TRUE(flight.Advance(pose, start));
    EXPECT_FLOAT_EQ(pose.RotationX, 0);
    EXPECT_TRUE(flight.Advance(pose, start + 1500u));
    EXPECT_FLOAT_EQ(pose.RotationX, 1.5f);
    // A late frame still ends exactly where the flight ends, not beyond.
    EXPECT_FALSE(flight.Advance(pose, start + 2600u));
    EXPECT_FLOAT_EQ(pose.RotationX, 2);
    ViewPose after = pose;
    after.RotationY = 7;
    EXPECT_FALSE(flight.Advance(after, start + 3000u));
    EXPECT_FLOAT_EQ(after.RotationY, 7);
    EXPECT_FLOAT_EQ(after.RotationX, 2);
}

TEST(PoseFlight, StopsWhenSomethingElseMovedThePose)
{
    PoseFlight flight = TimedFlight(2);
    ViewPose pose;
    ASSERT_TRUE(flight.Advance(pose, 100));
    pose.TranslationX += 0.5f;  // a drag or a held key between two frames
    const ViewPose moved = pose;
    EXPECT_FALSE(flight.Advance(pose, 600));
    EXPECT_EQ(pose, moved);
    EXPECT_FALSE(flight.Advance(pose, 700));
    EXPECT_EQ(pose, moved);
}
