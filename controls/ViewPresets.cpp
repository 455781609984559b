#include "ViewPresets.h"

#include <stdexcept>
#include <string_view>

const ViewPreset &ViewPresetNamed(const char *name)
{
    for (const ViewPreset &preset : ViewPresets)
        if (std::string_view(preset.name) == name)
            return preset;
    throw std::invalid_argument(name);
}
