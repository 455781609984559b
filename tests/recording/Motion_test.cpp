/*
 * Checks how a frame number becomes what a recording shows at that moment. The first tests pin the
 * arithmetic: seconds to frames, the eased share of a turn, an animated control's value and the
 * sweep ticks due by a frame. MotionPlayer is then held to the same arithmetic, with the expected
 * sweep run afresh from the start state. The last test covers an animation's text form, accepted
 * or refused by display kind and starting state.
 */
#include "Motion.h"

#include <gtest/gtest.h>

namespace {

// Applies the settings in the order given, then finishes the state. A refused setting fails the
// test but does not stop the helper, which still returns a state.
ControlState Finished(std::initializer_list<std::pair<const char *, const char *>> settings, DisplayKind kind = DisplayKind::Tube)
{
    ControlState state;
    for (const auto &[name, value] : settings)
        EXPECT_TRUE(SetControl(kind, state, QLatin1String(name), QLatin1String(value)).isEmpty()) << name;
    EXPECT_TRUE(FinishControls(state).isEmpty());
    return state;
}

} // namespace

TEST(Motion, FramesFillTheSecondsAtTheRate)
{
    // A half frame rounds up, 1.5 s at 15 being 22.5 and so 23, and a video has at least one
    // frame: 0.01 s at 25 is a quarter of a frame and still gives 1.
    const struct {
        double seconds;
        int fps;
        int frames;
    } cases[] = {{2, 25, 50}, {1.5, 15, 23}, {0.01, 25, 1}, {3600, 60, 216000}, {0.5, 1, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(FrameCount(c.seconds, c.fps), c.frames) << c.seconds << " s at " << c.fps;
}

TEST(Motion, TurnStartsAndEndsAtRest)
{
    EXPECT_DOUBLE_EQ(EasedTurn(0), 0);
    EXPECT_DOUBLE_EQ(EasedTurn(1), 1);
    EXPECT_NEAR(EasedTurn(0.5), 0.5, 1e-12);
    // The curve is symmetric about its middle, so these two shares add up to the whole.
    EXPECT_NEAR(EasedTurn(0.25) + EasedTurn(0.75), 1, 1e-12);
    EXPECT_LT(EasedTurn(0.02), 0.002) << "slow at the start";
    EXPECT_GT(EasedTurn(0.98), 0.998) << "slow at the end";
    double previous = 0;
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GT(EasedTurn(i / 100.0), previous);
        previous = EasedTurn(i / 100.0);
    }
}

TEST(Motion, AnimatedControlRunsFromFirstToLastFrame)
{
    // The last frame must land on the end value, so the range is divided by one less than the
    // frame count: six frames over 0 to 5 show one value each, and frame 2 of 5 from 200 to 0 is
    // 200 - 200 * 2 / 4 = 100.
    const ControlAnimation stages{QStringLiteral("LCDLightProgress"), 0, 5};
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_EQ(AnimatedValue(stages, frame, 6), frame);
    EXPECT_EQ(AnimatedValue(stages, 0, 50), 0);
    EXPECT_EQ(AnimatedValue(stages, 49, 50), 5);
    EXPECT_EQ(AnimatedValue(stages, 0, 1), 0) << "a one-frame video shows the start";
    const ControlAnimation closing{QStringLiteral("PlasmaTranslateLayers"), 200, 0};
    EXPECT_EQ(AnimatedValue(closing, 0, 5), 200);
    EXPECT_EQ(AnimatedValue(closing, 2, 5), 100);
    EXPECT_EQ(AnimatedValue(closing, 4, 5), 0);
}

TEST(Motion, SweepTicksComeEveryIntervalOfTheVideosTime)
{
    EXPECT_EQ(SweepTicksBy(0, 25, 50), 0);
    EXPECT_EQ(SweepTicksBy(1, 25, 50), 0);   // 40 ms
    EXPECT_EQ(SweepTicksBy(2, 25, 50), 1);   // 80 ms
    EXPECT_EQ(SweepTicksBy(25, 25, 50), 20); // one second
    EXPECT_EQ(SweepTicksBy(25, 25, 1), 1000);
    // Only whole intervals count: frame 3 is 120 ms in, short of the first tick at 1000 ms.
    EXPECT_EQ(SweepTicksBy(3, 25, 1000), 0);
    EXPECT_EQ(SweepTicksBy(216000, 60, 1), 3600000);
}

TEST(Motion, PlayerSweepsAsTheTimerWouldInAnyOrderOfAsking)
{
    const ControlState start = Finished({{"AutoAblenkung", "1"}, {"AutoAblenkungStep", "7"}, {"EinschaltenBtn", "1"}});
    Motion motion;
    motion.fps = 25;
    motion.frames = 400;
    MotionPlayer player(DisplayKind::Tube, start, InitialPose(DisplayKind::Tube), motion);
    // The jump back from 399 to 5 matters: a player that merely ran its state forward from the
    // last frame asked would show too many ticks there.
    for (int frame : {0, 1, 2, 3, 60, 399, 5, 6, 250}) {
        ControlState expected = start;
        RunAutoDeflection(expected, static_cast<int>(SweepTicksBy(frame, 25, start.autoInterval)));
        const MotionPlayer::Shot shot = player.At(frame);
        EXPECT_EQ(shot.controls.tube.horizontal, expected.tube.horizontal) << frame;
        EXPECT_EQ(shot.controls.tube.vertical, expected.tube.vertical) << frame;
        EXPECT_EQ(shot.pose, InitialPose(DisplayKind::Tube)) << "no turn asked for";
    }
    MotionPlayer still(DisplayKind::Tube, Finished({{"EinschaltenBtn", "1"}}), InitialPose(DisplayKind::Tube), motion);
    EXPECT_EQ(still.At(300).controls.tube.horizontal, 0) << "no sweep unless switched on";
}

TEST(Motion, PlayerTurnsOnceAndStepsTheControlOnTheTubeKindItHas)
{
    const ControlState tv = Finished({{"TVBtn", "1"}, {"EinschaltenBtn", "1"}});
    Motion motion;
    motion.frames = 5;
    motion.turn = true;
    motion.animate = ControlAnimation{QStringLiteral("horizontalTrack"), -29, 29};
    ViewPose pose = InitialPose(DisplayKind::Tube);
    pose.RotationY = 10;
    MotionPlayer player(DisplayKind::Tube, tv, pose, motion);
    // Five frames put the shares at 0, 0.25, 0.5, 0.75 and 1, and easing moves the two quarters to
    // 0.146 and 0.854. The full turn ends at 370, not wrapped back to 10.
    const float turns[] = {10, 10 + 360 * 0.1464466f, 190, 10 + 360 * 0.8535534f, 370};
    const int positions[] = {-29, -14, 0, 14, 29};  // -14.5 and 14.5 round to even
    for (int frame = 0; frame < 5; ++frame) {
        const MotionPlayer::Shot shot = player.At(frame);
        EXPECT_NEAR(shot.pose.RotationY, turns[frame], 1e-3) << frame;
        EXPECT_EQ(shot.pose.RotationX, pose.RotationX);
        EXPECT_EQ(shot.controls.tube.horizontal, positions[frame]) << frame;
        EXPECT_FALSE(shot.controls.tube.braunTube) << "still the television tube";
        EXPECT_EQ(shot.controls.tube.horizontalMax, 29);
    }
}

TEST(Motion, AnimationIsCheckedAsSetChecksAValue)
{
    const ControlState none;
    const ControlState braun = Finished({});
    // The two tube states differ in the range horizontalTrack takes: -100..100 is accepted with
    // braun and refused with tv, which stops at 29.
    const ControlState tv = Finished({{"TVBtn", "1"}});
    const struct {
        DisplayKind kind;
        const ControlState &start;
        const char *text;
        const char *error;  // empty: accepted
    } cases[] = {
        {DisplayKind::Lcd, none, "LCDLightProgress=0..5", ""},
        {DisplayKind::Plasma, none, "PlasmaTranslateLayers=200..0", ""},
        {DisplayKind::Tube, braun, "horizontalTrack=-100..100", ""},
        {DisplayKind::Tube, tv, "horizontalTrack=-29..29", ""},
        {DisplayKind::Tube, tv, "horizontalTrack=-100..100", "horizontalTrack takes a whole number from -29 to 29 on the television tube"},
        {DisplayKind::Lcd, none, "LCDLightProgress=0..6", "LCDLightProgress takes a whole number from 0 to 5, not \"6\""},
        {DisplayKind::Lcd, none, "Turbo=0..1", "the lcd has no control \"Turbo\""},
        {DisplayKind::Plasma, none, "PlasmaTranslateLayers=0..x", "not \"x\""},
        {DisplayKind::Plasma, none, "PlasmaTranslateLayers=0-200", "NAME=FROM..TO"},
        {DisplayKind::Plasma, none, "PlasmaTranslateLayers", "NAME=FROM..TO"},
        {DisplayKind::Plasma, none, "=0..1", "NAME=FROM..TO"},
    };
    for (const auto &c : cases) {
        const AnimationParse parse = ParseAnimation(c.kind, c.start, QLatin1String(c.text));
        if (*c.error) {
            EXPECT_TRUE(parse.error.contains(QLatin1String(c.error))) << c.text << ": " << parse.error.toStdString();
        } else {
            EXPECT_TRUE(parse.error.isEmpty()) << c.text << ": " << parse.error.toStdString();
            EXPECT_EQ(parse.animation.control, QLatin1String(c.text).left(QLatin1String(c.text).indexOf('=')));
        }
    }
    // The ends keep the order they were written in, so a falling range stays falling.
    const AnimationParse layers = ParseAnimation(DisplayKind::Plasma, none, QStringLiteral("PlasmaTranslateLayers=200..0"));
    EXPECT_EQ(layers.animation.from, 200);
    EXPECT_EQ(layers.animation.to, 0);
}
