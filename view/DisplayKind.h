#pragma once

#include <array>

enum class DisplayKind { Tube, Lcd, Plasma };

inline constexpr std::array<DisplayKind, 3> AllDisplayKinds{DisplayKind::Tube, DisplayKind::Lcd,
                                                            DisplayKind::Plasma};

// What the three model windows do differently; everything else they share.
struct DisplayKindTraits {
    const char *titlePrefix;  // translated in context "DisplayKind"
    float farPlane;
    bool disablesTexturingEachFrame;
    bool setsViewportEachFrame;
    int clientWidth;  // when not maximised
    int clientHeight;
    int minimumWidth;  // outer size; 0 means none
    int minimumHeight;
    bool hasAltKeyHandler;  // Alt brings the main window to the front
    bool altSuppressesRoll;
};

const DisplayKindTraits &TraitsOf(DisplayKind kind);

// The model's name in file names, on the command line and in lessons: tube, lcd, plasma.
const char *ModelName(DisplayKind kind);
