#pragma once

#include "SceneColours.h"

// Every colour the plasma scene sets, on black and on white. The phosphors' red, green and blue
// carry meaning and are the same in both.
struct PlasmaColourTable {
    //                              normal                       projector
    SchemeColour rib            {{0.5f, 0.5f, 0.5f, 1},      {0.4f, 0.4f, 0.45f, 1}};
    SchemeColour electrode      {{0.7f, 0.7f, 0.2f, 1},      {0.6f, 0.55f, 0, 1}};
    SchemeColour outline        {{0.25f, 0.25f, 0.25f, 1},   {0.25f, 0.25f, 0.25f, 1}};
    SchemeColour plateGlass     {{0.1f, 0.3f, 0.4f, 0.5f},   {0.1f, 0.3f, 0.4f, 0.5f}};
    SchemeColour dielectric     {{0.3f, 0.3f, 0.3f, 0.5f},   {0.3f, 0.3f, 0.3f, 0.5f}};
    SchemeColour coating        {{0.1f, 0.4f, 0.6f, 0.5f},   {0.1f, 0.4f, 0.6f, 0.5f}};
    SchemeColour redPhosphor    {{1, 0, 0, 0.5f},            {1, 0, 0, 0.5f}};
    SchemeColour greenPhosphor  {{0, 1, 0, 0.5f},            {0, 1, 0, 0.5f}};
    SchemeColour bluePhosphor   {{0, 0, 1, 0.5f},            {0, 0, 1, 0.5f}};
    SchemeColour captionInk     {{1, 1, 1, 1},               {0, 0, 0, 1}};
};

inline constexpr PlasmaColourTable PlasmaColours{};
