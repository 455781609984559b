/*
 * Measures how held keys and mouse drags change a ViewPose over one simulated second, and pins the
 * start pose of each display kind. The tests feed frame lengths in milliseconds to
 * ApplyKeyboardNavigation or ApplyMouseNavigation, which change the pose in place, and compare the
 * result with a change per second. Time is only an argument, so no test waits and the results do
 * not depend on the machine's speed.
 */
#include "Navigation.h"

#include <gtest/gtest.h>

namespace {

// Holds the keys for frames of 16 ms until 1000 ms have passed (62 x 16 + 8).
ViewPose HoldFor1000Ms(ViewPose pose, const HeldKeys &keys, DisplayKind kind = DisplayKind::Tube)
{
    for (int frame = 0; frame < 62; ++frame)
        ApplyKeyboardNavigation(pose, keys, 16, kind);
    ApplyKeyboardNavigation(pose, keys, 8, kind);
    return pose;
}

// A scale of 1 leaves room to see both directions: a second of minus ends at 0.5 and a second of
// plus at 1.5.
ViewPose Zero()
{
    ViewPose pose;
    pose.Scale = 1;
    return pose;
}

} // namespace

TEST(KeyboardNavigation, EachKeyMovesItsFieldAtItsSpeed)
{
    // The pointer to member names the one pose field a key may change, so a single loop can check
    // rotation, translation and scale alike.
    struct Case {
        const char *name;
        HeldKeys keys;
        float ViewPose::*field;
        float change;
    };
    // Sets a single flag through its pointer to member and leaves the others at their defaults.
    const auto held = [](bool HeldKeys::*key) {
        HeldKeys keys;
        keys.*key = true;
        return keys;
    };
    const Case cases[] = {
        {"K", held(&HeldKeys::K), &ViewPose::RotationX, 25},
        {"I", held(&HeldKeys::I), &ViewPose::RotationX, -25},
        {"J", held(&HeldKeys::J), &ViewPose::RotationY, -25},
        {"L", held(&HeldKeys::L), &ViewPose::RotationY, 25},
        {"D", held(&HeldKeys::D), &ViewPose::TranslationX, 10},
        {"A", held(&HeldKeys::A), &ViewPose::TranslationX, -10},
        {"W", held(&HeldKeys::W), &ViewPose::TranslationY, 10},
        {"S", held(&HeldKeys::S), &ViewPose::TranslationY, -10},
        {"Q", held(&HeldKeys::Q), &ViewPose::TranslationZ, 10},
        {"E", held(&HeldKeys::E), &ViewPose::TranslationZ, -10},
        {"main minus", held(&HeldKeys::minusMain), &ViewPose::Scale, -0.5f},
        {"keypad minus", held(&HeldKeys::minusKeypad), &ViewPose::Scale, -0.5f},
        {"main plus", held(&HeldKeys::plusMain), &ViewPose::Scale, 0.5f},
        {"keypad plus", held(&HeldKeys::plusKeypad), &ViewPose::Scale, 0.5f},
        {"Page Up", held(&HeldKeys::pageUp), &ViewPose::RotationZ, 10},
        {"Page Down", held(&HeldKeys::pageDown), &ViewPose::RotationZ, -10},
    };
    for (const Case &c : cases) {
        const ViewPose before = Zero();
        ViewPose expected = before;
        // For K this makes the expected RotationX 0 + 25, with the other fields as they were in
        // the start pose.
        expected.*(c.field) += c.change;
        const ViewPose after = HoldFor1000Ms(before, c.keys);
        EXPECT_NEAR(after.*(c.field), expected.*(c.field), 1e-4) << c.name;
        // Nothing else moves.
        ViewPose others = after;
        // Adding up 63 float steps leaves the moved field only near its target. Putting the exact
        // target in its place lets the remaining six fields be compared for exact equality.
        others.*(c.field) = expected.*(c.field);
        EXPECT_EQ(others, expected) << c.name;
    }
}

TEST(KeyboardNavigation, BothMinusKeysCountOnceAndPairsCancel)
{
    HeldKeys minus;
    minus.minusMain = minus.minusKeypad = true;
    // Keys that added up would take 2 x 0.5 from the scale and end at 0; counting once ends at 1 -
    // 0.5 = 0.5.
    EXPECT_NEAR(HoldFor1000Ms(Zero(), minus).Scale, 0.5f, 1e-5);

    HeldKeys pairs;
    pairs.I = pairs.K = pairs.J = pairs.L = pairs.W = pairs.S = true;
    const ViewPose after = HoldFor1000Ms(Zero(), pairs);
    EXPECT_NEAR(after.RotationX, 0, 1e-5);
    EXPECT_NEAR(after.RotationY, 0, 1e-5);
    EXPECT_NEAR(after.TranslationY, 0, 1e-5);
}

TEST(KeyboardNavigation, ScaleGoesThroughZeroWithoutLimit)
{
    HeldKeys minus;
    minus.minusMain = true;
    ViewPose pose = Zero();
    // The scale goes 1, 0.5, 0, -0.5 over the three seconds. A stop at zero or at some smallest
    // size would show in the last one.
    for (int second = 0; second < 3; ++second)
        pose = HoldFor1000Ms(pose, minus);
    EXPECT_NEAR(pose.Scale, -0.5f, 1e-4);
}

TEST(KeyboardNavigation, RHeldKeepsTheResetPoseAndMovementGoesOnFromIt)
{
    for (DisplayKind kind : AllDisplayKinds) {
        HeldKeys keys;
        // R is held together with three movement keys, and the pose must still equal the initial
        // one exactly. The reset therefore has to win over movement within the same frame, not
        // just start the movement afresh.
        keys.R = keys.K = keys.W = keys.plusMain = true;
        const ViewPose held = HoldFor1000Ms(Zero(), keys, kind);
        EXPECT_EQ(held, InitialPose(kind));
        keys.R = false;
        ViewPose moved = held;
        ApplyKeyboardNavigation(moved, keys, 100, kind);
        // 100 ms at 25 per second is 2.5, and at 10 per second it is 1. RotationX needs no offset
        // because it is 0 in the initial pose of each kind.
        EXPECT_NEAR(moved.RotationX, 2.5f, 1e-5);
        EXPECT_NEAR(moved.TranslationY, held.TranslationY + 1, 1e-5);
    }
}

TEST(InitialPose, PerKindWithTheSingleNearestToNineTenths)
{
    EXPECT_EQ(InitialPose(DisplayKind::Tube), (ViewPose{0, 0, 0, 0, 0, -12, 0.9f}));
    EXPECT_EQ(InitialPose(DisplayKind::Lcd), (ViewPose{0, 0, 0, -1, 0, -17.5f, 0.9f}));
    EXPECT_EQ(InitialPose(DisplayKind::Plasma), (ViewPose{0, 0, 0, 0, 6, -17.5f, 2.5f}));
    // Widening to double shows the exact stored value. The single nearest to 0.9 is not equal to
    // the double 0.9, so this fails if the constant is off by even one float step.
    EXPECT_EQ(static_cast<double>(InitialPose(DisplayKind::Tube).Scale), 0.89999997615814209);
}

TEST(MouseNavigation, DragsTurnRollAndPanWithADeadZone)
{
    struct Case {
        const char *name;
        MouseDragState drag;
        ViewPose expectedChange;
    };
    // The three buttons share one press point, so only the held flag decides which of them acts.
    const auto drag = [](bool MouseDragState::*held, int pressX, int pressY, int cursorX, int cursorY) {
        MouseDragState state;
        state.*held = true;
        state.CursorX = cursorX;
        state.CursorY = cursorY;
        state.LeftPressX = state.RightPressX = state.MiddlePressX = pressX;
        state.LeftPressY = state.RightPressY = state.MiddlePressY = pressY;
        return state;
    };
    // The loop below runs 50 frames of 20 ms, so the expected values are changes per second.
    // Turning and rolling grow with the distance from the press point: 100 px give 100 and 30 px
    // give 30. Panning does not: 3 px and 9 px both give 1, while 2 px lie within the dead zone.
    // Screen y grows downward, so a cursor above the press point moves the picture toward positive
    // TranslationY.
    const Case cases[] = {
        {"left, 100 px right", drag(&MouseDragState::LeftHeld, 50, 50, 150, 50), {0, 100, 0, 0, 0, 0, 0}},
        {"left, 30 px down", drag(&MouseDragState::LeftHeld, 50, 50, 50, 80), {30, 0, 0, 0, 0, 0, 0}},
        {"right, 40 px right", drag(&MouseDragState::RightHeld, 50, 50, 90, 10), {0, 0, -40, 0, 0, 0, 0}},
        {"middle, 2 px off", drag(&MouseDragState::MiddleHeld, 50, 50, 52, 48), {0, 0, 0, 0, 0, 0, 0}},
        {"middle, 3 px right", drag(&MouseDragState::MiddleHeld, 50, 50, 53, 50), {0, 0, 0, 1, 0, 0, 0}},
        {"middle, 3 px left", drag(&MouseDragState::MiddleHeld, 50, 50, 47, 50), {0, 0, 0, -1, 0, 0, 0}},
        {"middle, 9 px up", drag(&MouseDragState::MiddleHeld, 50, 50, 50, 41), {0, 0, 0, 0, 1, 0, 0}},
        {"middle, 9 px down", drag(&MouseDragState::MiddleHeld, 50, 50, 50, 59), {0, 0, 0, 0, -1, 0, 0}},
        {"nothing held", MouseDragState{}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        ViewPose pose{};
        for (int frame = 0; frame < 50; ++frame)
            ApplyMouseNavigation(pose, c.drag, 20);
        EXPECT_NEAR(pose.RotationX, c.expectedChange.RotationX, 1e-3) << c.name;
        EXPECT_NEAR(pose.RotationY, c.expectedChange.RotationY, 1e-3) << c.name;
        EXPECT_NEAR(pose.RotationZ, c.expectedChange.RotationZ, 1e-3) << c.name;
        EXPECT_NEAR(pose.TranslationX, c.expectedChange.TranslationX, 1e-4) << c.name;
        EXPECT_NEAR(pose.TranslationY, c.expectedChange.TranslationY, 1e-4) << c.name;
    }
}
