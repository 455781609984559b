#pragma once

#include "ViewPose.h"

// The navigation keys as they are held at the moment of a frame.
struct HeldKeys {
    bool K = false, I = false, J = false, L = false;
    bool D = false, A = false, W = false, S = false, Q = false, E = false;
    bool minusMain = false, minusKeypad = false;
    bool plusMain = false, plusKeypad = false;
    bool pageUp = false, pageDown = false;
    bool R = false;
};

// Per window of a kind: which buttons are held and where the cursor and the presses were.
struct MouseDragState {
    bool LeftHeld = false;
    bool RightHeld = false;
    bool MiddleHeld = false;
    int CursorX = 0, CursorY = 0;
    int LeftPressX = 0, LeftPressY = 0;
    int RightPressX = 0, RightPressY = 0;
    int MiddlePressX = 0, MiddlePressY = 0;
};

// Speeds are per millisecond, so the model moves alike at any frame rate.
void ApplyKeyboardNavigation(ViewPose &pose, const HeldKeys &keys, float frameDeltaMs, DisplayKind kind);
void ApplyMouseNavigation(ViewPose &pose, const MouseDragState &drag, float frameDeltaMs);
