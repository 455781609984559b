/*
 * Groups neighbouring step states that one picture can serve, then merges each group into the
 * state to draw. PictureGroupStarts compares direct neighbours through SamePicture, and two
 * adjacent starts are the range GroupState takes.
 */
#include "SamePicture.h"

#include <algorithm>

bool SamePicture(const StepState &one, const StepState &other)
{
    if (one.model != other.model || !(one.pose == other.pose) || one.orthographic != other.orthographic)
        return false;
    const std::vector<NamedControl> &controls = ControlsOf(one.model);
    return std::all_of(controls.begin(), controls.end(), [&](const NamedControl &control) {
        return control.read(one.controls) == control.read(other.controls);
    });
}

std::vector<std::size_t> PictureGroupStarts(const std::vector<StepState> &states)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (i == 0 || !SamePicture(states[i - 1], states[i]))
            starts.push_back(i);
    // The closing entry ends the last group: states A A B A give 0, 2, 3, 4, the second A run
    // staying separate, and no states give just 0.
    starts.push_back(states.size());
    return starts;
}

StepState GroupState(const std::vector<StepState> &states, std::size_t first, std::size_t end)
{
    // Needs first to be a valid index; the first step's highlights keep their order and later ones
    // are appended once.
    StepState state = states[first];
    for (std::size_t i = first + 1; i < end; ++i)
        for (const int part : states[i].highlighted)
            if (std::find(state.highlighted.begin(), state.highlighted.end(), part) == state.highlighted.end())
                state.highlighted.push_back(part);
    return state;
}
