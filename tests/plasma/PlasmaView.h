#pragma once

#include "PlasmaOptions.h"
#include "ViewPose.h"

// One state of the plasma window: what the user set and how they look at it.
struct PlasmaView {
    const char *name;
    ViewPose pose;
    bool orthographic;
    PlasmaOptions options;
};
