#pragma once

#include "SceneColours.h"

// Every colour the tube scene sets, on black and on white. The deflection unit's and the colour
// tube's phosphor and beam colours carry meaning and are the same in both; they are computed
// (DeflectionUnit.h, ElectronBeams.h).
struct TubeColourTable {
    //                              normal                      projector
    SchemeColour glassOutline   {{0.7f, 0.7f, 0.5f, 1},     {0.4f, 0.4f, 0.15f, 1}};
    SchemeColour screenOutline  {{0.5f, 1, 0.5f, 1},        {0, 0.5f, 0, 1}};
    SchemeColour partOutline    {{0.25f, 0.25f, 0.25f, 1},  {0.25f, 0.25f, 0.25f, 1}};
    SchemeColour cathode        {{1, 1, 0, 1},              {0.85f, 0.65f, 0, 1}};
    SchemeColour braunAnode     {{0, 0, 1, 1},              {0, 0, 1, 1}};
    SchemeColour whiteBeam      {{1, 1, 1, 1},              {0.15f, 0.15f, 0.15f, 1}};
    SchemeColour anodeCone      {{0, 0, 1, 0.8f},           {0, 0, 1, 0.5f}};
    SchemeColour focusRings     {{0.3f, 0.3f, 0.3f, 0.4f},  {0.2f, 0.2f, 0.2f, 0.6f}};
    SchemeColour screenGlow     {{0.75f, 1, 0.75f, 0.2f},   {0, 0.6f, 0, 0.2f}};
    SchemeColour blackScreen    {{0.2f, 0.2f, 0.2f, 1},     {0.2f, 0.2f, 0.2f, 1}};
    SchemeColour captionInk     {{1, 1, 1, 1},              {0, 0, 0, 1}};
    SchemeColour maskMetal      {{0.45f, 0.45f, 0.5f, 1},   {0.45f, 0.45f, 0.5f, 1}};
    SchemeColour closeUpScreen  {{0.15f, 0.15f, 0.15f, 1},  {0.15f, 0.15f, 0.15f, 1}};
    SchemeColour graticule      {{0.55f, 0.8f, 1, 1},       {0, 0.25f, 0.6f, 1}};
    // Light added to black is lost on white: there the cone and the glow cover what is behind.
    SchemeBlend anodeConeBlend  {{GL_ONE, GL_SRC_ALPHA},    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}};
    SchemeBlend screenGlowBlend {{GL_SRC_ALPHA, GL_ONE},    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}};
};

inline constexpr TubeColourTable TubeColours{};
