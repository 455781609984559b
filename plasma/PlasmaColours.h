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
    // A lit cell: the discharge's ultraviolet (invisible, drawn violet) near the front, and
    // the visible light the phosphor gives out in its channel. Light adds on black; on white it
    // is laid over what is behind.
    SchemeColour discharge      {{0.55f, 0.2f, 1, 0.55f},    {0.45f, 0, 0.8f, 0.55f}};
    SchemeColour redLight       {{1, 0.35f, 0.3f, 0.45f},    {0.9f, 0, 0, 0.45f}};
    SchemeColour greenLight     {{0.35f, 1, 0.35f, 0.45f},   {0, 0.7f, 0, 0.45f}};
    SchemeColour blueLight      {{0.35f, 0.45f, 1, 0.45f},   {0, 0, 0.9f, 0.45f}};
    SchemeBlend lightBlend      {{GL_SRC_ALPHA, GL_ONE},     {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}};
    // The subfield timeline along the window's bottom.
    SchemeColour timelineBand   {{0, 0, 0, 0.75f},           {1, 1, 1, 0.85f}};
    SchemeColour timelineInk    {{0.85f, 0.85f, 0.85f, 1},   {0.1f, 0.1f, 0.1f, 1}};
    SchemeColour timelineEmpty  {{0.22f, 0.22f, 0.22f, 1},   {0.8f, 0.8f, 0.8f, 1}};
    SchemeColour timelineCursor {{1, 1, 1, 1},               {0, 0, 0, 1}};
};

inline constexpr PlasmaColourTable PlasmaColours{};
