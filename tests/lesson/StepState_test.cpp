/*
 * Checks that ResolveStep turns a lesson step into a full display state, and that LocalText picks
 * its language. The step tests derive the expected controls or pose from the start-up values and
 * compare them with the result.
 */
#include "Lesson.h"

#include <gtest/gtest.h>

// A step is complete: what it does not name is at its start-up value, whatever came before.
TEST(StepState, UnnamedControlsTakeTheirStartUpValues)
{
    LessonStep step;
    step.model = DisplayKind::Tube;
    step.set = {{"TVBtn", 1}, {"horizontalTrack", 20}};
    const StepResolution resolved = ResolveStep(step);
    ASSERT_EQ(resolved.error, QString());
    ControlState expected;
    expected.tvBtn = true;
    expected.tube.horizontal = 20;
    // The expected controls have to pass through FinishControls before they are compared with the
    // resolved ones.
    ASSERT_EQ(FinishControls(expected), QString());
    for (const NamedControl &control : ControlsOf(DisplayKind::Tube))
        EXPECT_EQ(control.read(resolved.state.controls), control.read(expected)) << control.name;
    EXPECT_EQ(resolved.state.pose, InitialPose(DisplayKind::Tube));
    EXPECT_TRUE(resolved.state.orthographic);
}

TEST(StepState, ViewTurnsTheStartingPoseAndPerspectiveTicks3DModel)
{
    LessonStep step;
    step.model = DisplayKind::Tube;
    step.view = QStringLiteral("front");
    step.perspective = true;
    StepResolution resolved = ResolveStep(step);
    // Only the rotations are replaced; whatever else the pose holds must stay as in the initial
    // pose.
    ViewPose expected = InitialPose(DisplayKind::Tube);
    expected.RotationX = 0;
    expected.RotationY = -90;
    expected.RotationZ = 0;
    EXPECT_EQ(resolved.state.pose, expected);
    EXPECT_FALSE(resolved.state.orthographic);
    EXPECT_TRUE(resolved.state.controls.tube.model3D);

    // An explicit 0 wins over the tick that perspective brings, although perspective is still true
    // here.
    step.set = {{"Model3DCheck", 0}};
    EXPECT_FALSE(ResolveStep(step).state.controls.tube.model3D);
}

TEST(LocalText, FallsBackToEnglish)
{
    const LocalText text{{{"en", "Screen"}, {"de", "Schirm"}}};
    EXPECT_EQ(text.in("de"), "Schirm");
    EXPECT_EQ(text.in("fr"), "Screen");
    EXPECT_EQ(LocalText{}.in("de"), QString());
}
