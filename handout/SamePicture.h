#pragma once

#include "Lesson.h"

#include <vector>

// Whether the two states show the model alike: one model, every named control at the same
// value, the same pose and projection. The parts they point at may differ.
bool SamePicture(const StepState &one, const StepState &other);

// The steps in order, each run of neighbours that show the model alike as one group: the index
// of each group's first step, then one past the last.
std::vector<std::size_t> PictureGroupStarts(const std::vector<StepState> &states);

// The group's picture: its first step's state with every part any of its steps points at.
StepState GroupState(const std::vector<StepState> &states, std::size_t first, std::size_t end);
