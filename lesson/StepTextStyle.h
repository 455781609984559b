#pragma once

#include <QtGlobal>

// A step's words as the lesson bar shows them and a lesson's video draws them, in points at
// scale 1: the title bold, the text at its own size, and no smaller than that to fit.
constexpr qreal StepTitlePoints = 18;
constexpr qreal StepTextPoints = 16;
constexpr qreal SmallestStepTextPoints = 14;  // still readable from the back of a classroom
constexpr qreal StepTextShrinkPoints = 0.5;   // shrunk by this much at a time until it fits
