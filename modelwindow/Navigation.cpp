/*
 * Moves a ViewPose by one frame's worth of keyboard or mouse input. Each change is a speed times
 * the frame's milliseconds, added to one field of the pose. Nothing is kept between calls, so the
 * caller brings the current key or button state every time.
 */
#include "Navigation.h"

namespace {

// Every change is worked out in double and stored back as a single.
void Add(float &field, double change)
{
    field = static_cast<float>(static_cast<double>(field) + change);
}

} // namespace

void ApplyKeyboardNavigation(ViewPose &pose, const HeldKeys &keys, float frameDeltaMs, DisplayKind kind)
{
    const double d = frameDeltaMs;
    // The tests are independent, so keys combine and opposite ones cancel out. In a 16 ms frame K
    // alone adds 0.025 * 16 = 0.4.
    if (keys.K) Add(pose.RotationX, 0.025 * d);
    if (keys.I) Add(pose.RotationX, -0.025 * d);
    if (keys.J) Add(pose.RotationY, -0.025 * d);
    if (keys.L) Add(pose.RotationY, 0.025 * d);
    if (keys.D) Add(pose.TranslationX, 0.01 * d);
    if (keys.A) Add(pose.TranslationX, -0.01 * d);
    if (keys.W) Add(pose.TranslationY, 0.01 * d);
    if (keys.S) Add(pose.TranslationY, -0.01 * d);
    if (keys.Q) Add(pose.TranslationZ, 0.01 * d);
    if (keys.E) Add(pose.TranslationZ, -0.01 * d);
    if (keys.minusMain || keys.minusKeypad) Add(pose.Scale, -0.0005 * d);
    if (keys.plusMain || keys.plusKeypad) Add(pose.Scale, 0.0005 * d);
    if (keys.pageUp) Add(pose.RotationZ, 0.01 * d);
    if (keys.pageDown) Add(pose.RotationZ, -0.01 * d);
    // Last, so that the reset wins over whatever the other keys added in this frame.
    if (keys.R) pose = InitialPose(kind);
}

void ApplyMouseNavigation(ViewPose &pose, const MouseDragState &drag, float frameDeltaMs)
{
    const double d = frameDeltaMs;
    if (drag.LeftHeld) {
        // The distance from the press point sets a speed, not a position: 50 pixels off for 16 ms
        // adds 50 * 0.001 * 16 = 0.8, and the same again in the next such frame.
        Add(pose.RotationX, (drag.CursorY - drag.LeftPressY) * 0.001 * d);
        Add(pose.RotationY, (drag.CursorX - drag.LeftPressX) * 0.001 * d);
    }
    if (drag.RightHeld)
        Add(pose.RotationZ, (drag.CursorX - drag.RightPressX) * -0.001 * d);
    if (drag.MiddleHeld) {
        // A dead zone of two pixels either side of the press point.
        const int dx = drag.CursorX - drag.MiddlePressX;
        // Outside the dead zone the speed is constant, whether the cursor is 3 pixels away or 300.
        if (dx < -2) Add(pose.TranslationX, -0.001 * d);
        if (dx > 2) Add(pose.TranslationX, 0.001 * d);
        const int dy = drag.CursorY - drag.MiddlePressY;
        if (dy < -2) Add(pose.TranslationY, 0.001 * d);
        if (dy > 2) Add(pose.TranslationY, -0.001 * d);
    }
}
