#pragma once

#include <GL/gl.h>

// The filter plate compiled into a polarizer list: 0.1 thick, `height` high, 2 deep, with the slit
// texture repeated `repeats` times along the height.
struct PolarizerSlab {
    float height;   // P
    float repeats;  // R
};

PolarizerSlab PolarizerSlabFor(bool fullSize);

// The exit filter's slits run across the plate, the entry filter's along it: crossed at 90 degrees.
enum class PolarizerSide { Exit, Entry };

// Compiles the plate, centred on the origin, into a new display list of the current context.
GLuint CompilePolarizerList(const PolarizerSlab &slab, PolarizerSide side);
