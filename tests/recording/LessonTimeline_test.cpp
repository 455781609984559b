#include "LessonVideo.h"

#include <gtest/gtest.h>

namespace {

StepState Step(DisplayKind model, ViewPose pose, std::initializer_list<std::pair<const char *, const char *>> settings = {})
{
    StepState step;
    step.model = model;
    step.pose = pose;
    for (const auto &[name, value] : settings)
        EXPECT_TRUE(SetControl(model, step.controls, QLatin1String(name), QLatin1String(value)).isEmpty()) << name;
    EXPECT_TRUE(FinishControls(step.controls).isEmpty());
    return step;
}

ViewPose Turned(DisplayKind model, float rotationY)
{
    ViewPose pose = InitialPose(model);
    pose.RotationY = rotationY;
    return pose;
}

// Two tube steps and an LCD step, at 10 frames a second, each held 0.3 s: 3 frames of the first
// step, a 0.4 s move and the hold of the second, a 0.2 s move and the hold of the third.
LessonVideoRequest ThreeSteps()
{
    LessonVideoRequest request;
    request.steps = {Step(DisplayKind::Tube, Turned(DisplayKind::Tube, 0)),
                     Step(DisplayKind::Tube, Turned(DisplayKind::Tube, 80), {{"EinschaltenBtn", "1"}}),
                     Step(DisplayKind::Lcd, Turned(DisplayKind::Lcd, -40))};
    request.moveSeconds = {1.5, 0.4, 0.2};  // the first step's move is not shown: the video opens on it
    request.holdSeconds = 0.3;
    request.fps = 10;
    request.size = QSize(160, 120);
    return request;
}

} // namespace

TEST(LessonTimeline, EachStepIsReachedByItsMoveAndHeld)
{
    const LessonVideoRequest request = ThreeSteps();
    LessonTimeline timeline(request);
    ASSERT_EQ(timeline.Frames(), 3 + 4 + 3 + 2 + 3);
    EXPECT_DOUBLE_EQ(timeline.Seconds(), 1.5);

    const struct {
        int frame;
        int step;
        bool moving;  // between the step before's pose and the step's own
    } frames[] = {{0, 0, false}, {2, 0, false}, {3, 1, true},   {5, 1, true},   {6, 1, false},
                  {9, 1, false}, {10, 2, true}, {11, 2, false}, {14, 2, false}};
    for (const auto &f : frames) {
        SCOPED_TRACE(f.frame);
        const StepState &step = request.steps[static_cast<std::size_t>(f.step)];
        const Shot shot = timeline.At(f.frame);
        EXPECT_EQ(shot.kind, step.model);
        EXPECT_EQ(shot.controls.tube.powerOn, step.controls.tube.powerOn) << "the step's controls from its move on";
        EXPECT_EQ(shot.pose == step.pose, !f.moving);
    }
    // The second tube step turns on from the first step's pose; the LCD, a window of its own,
    // from its starting view. Eased: the first frame of a move has gone less than its share.
    const float first = timeline.At(3).pose.RotationY;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 80 / 4);
    const float lcd = timeline.At(10).pose.RotationY;
    const float lcdStart = InitialPose(DisplayKind::Lcd).RotationY;
    EXPECT_LT(lcd, lcdStart);
    EXPECT_GT(lcd, -40);

    // A GIF asks for every frame twice: the second pass gives the same shots.
    const Shot again = timeline.At(4);
    timeline.At(14);
    EXPECT_TRUE(timeline.At(4).pose == again.pose);
}

TEST(LessonTimeline, ASweepingStepSweepsFromItsOwnStateAndAZeroMoveJumps)
{
    LessonVideoRequest request = ThreeSteps();
    request.steps[1] = Step(DisplayKind::Tube, Turned(DisplayKind::Tube, 80),
                            {{"EinschaltenBtn", "1"}, {"AutoAblenkung", "1"}, {"AutoAblenkungStep", "9"}});
    request.moveSeconds[1] = 0;
    LessonTimeline timeline(request);
    ASSERT_EQ(timeline.Frames(), 3 + 3 + 2 + 3);
    EXPECT_TRUE(timeline.At(3).pose == request.steps[1].pose) << "no move: the step's first frame is its pose";
    for (int local : {0, 1, 2}) {
        ControlState swept = request.steps[1].controls;
        RunAutoDeflection(swept, static_cast<int>(SweepTicksBy(local, request.fps, swept.autoInterval)));
        const Shot shot = timeline.At(3 + local);
        EXPECT_EQ(shot.controls.tube.horizontal, swept.tube.horizontal) << local;
        EXPECT_EQ(shot.controls.tube.vertical, swept.tube.vertical) << local;
    }
    EXPECT_NE(timeline.At(5).controls.tube.horizontal, request.steps[1].controls.tube.horizontal)
        << "the sweep moved in 0.2 s";
}
