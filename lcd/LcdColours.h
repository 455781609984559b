#pragma once

#include "SceneColours.h"

// Every colour the LCD scene sets, on black and on white. The filters' and the coloured light's
// red, green and blue carry meaning and are the same in both (PrimaryColorOf). A caption's ink on
// white takes away at least as much as its light adds on black in its strongest channel, so that
// the faint edges of its letters show as well.
struct LcdColourTable {
    //                              normal                       projector
    SchemeColour lamp           {{0.8f, 0.8f, 0.8f, 1},      {0.9f, 0.65f, 0, 1}};
    SchemeColour electrode      {{0.5f, 0.7f, 1, 1},         {0.3f, 0.5f, 0.9f, 1}};
    SchemeColour molecule       {{0.5f, 0.5f, 1, 1},         {0.35f, 0.35f, 0.9f, 1}};
    SchemeColour outline        {{0.25f, 0.25f, 0.25f, 1},   {0.25f, 0.25f, 0.25f, 1}};
    SchemeColour whiteLight     {{1, 1, 1, 1},               {1, 0.75f, 0, 1}};
    SchemeColour liquid         {{0.1f, 0.3f, 0.4f, 0.5f},   {0.1f, 0.3f, 0.4f, 0.5f}};
    SchemeColour lightCaption   {{1, 1, 1, 1},               {0, 0, 0, 1}};
    SchemeColour filterCaption  {{0.2f, 0.5f, 0.2f, 1},      {0.1f, 0.4f, 0.1f, 1}};
    SchemeColour electrodeCaption {{0.7f, 0.7f, 1, 1},       {0, 0.2f, 0.7f, 1}};
    SchemeColour crystalCaption {{0.5f, 0.5f, 1, 1},         {0, 0, 0.55f, 1}};
    SchemeColour meter          {{0.55f, 0.55f, 0.6f, 1},    {0.4f, 0.4f, 0.45f, 1}};
};

inline constexpr LcdColourTable LcdColours{};
