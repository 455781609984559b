#pragma once

#include "PlasmaOptions.h"

// The boxes one plasma cell is built from, around its own origin, before the layers move apart.
// The scene draws them; the frame's cost estimate counts the pixels they cover.

struct Box {
    float x, y, z, sizeX, sizeY, sizeZ;
};

// Front stack.
constexpr Box FrontPlateGlass{0, -1, 0, 6, 1, 6};
constexpr Box FrontDielectricLayer{0, -1.625f, 0, 6, 0.25f, 6};
constexpr Box MagnesiumOxideCoating{0, -1.875f, 0, 6, 0.25f, 6};
constexpr Box DisplayElectrode{0, -1.5615f, 0, 6.25f, 0.124f, 0.6f};
// Fixed middle.
constexpr float LongRibX[] = {-3, -1, 1, 3};
constexpr float CrossRibZ[] = {3, -3};
constexpr Box LongRibAtOrigin{0, -2.75f, 0, 0.25f, 1.499f, 6.25f};
constexpr Box CrossRibAtOrigin{0, -2.75f, 0, 6.25f, 1.499f, 0.25f};
// Phosphor, relative to the centre line of its channel; the channels lie at these x.
constexpr float ChannelX[] = {0, -2, 2};
constexpr Box PhosphorSideWalls[] = {{0.8124f, -2.875f, 0, 0.124f, 1.25f, 6}, {-0.8124f, -2.875f, 0, 0.124f, 1.25f, 6}};
constexpr Box PhosphorFloor{0, -3.4374f, 0, 1.749f, 0.125f, 6};
constexpr Box PhosphorEndWalls[] = {{0, -2.875f, -2.875f, 1.7499f, 1.25f, 0.125f}, {0, -2.875f, 2.875f, 1.7499f, 1.25f, 0.125f}};
// Rear stack.
constexpr float AddressElectrodeX[] = {-2, 0, 2};
constexpr Box AddressElectrodeAtOrigin{0, -3.6875f, 0, 0.3f, 0.124f, 6.25f};
constexpr Box RearDielectricLayer{0, -3.625f, 0, 6, 0.25f, 6};
constexpr Box RearPlateGlass{0, -4.25f, 0, 6, 1, 6};

inline Box MovedX(Box b, float x)
{
    b.x = x;
    return b;
}

inline Box MovedY(Box b, float dy)
{
    b.y += dy;
    return b;
}

inline Box MovedZ(Box b, float z)
{
    b.z = z;
    return b;
}

// How far the front stack rises and the rear stack sinks.
inline float LayerShift(const PlasmaOptions &options)
{
    return static_cast<float>(options.translateLayers) / 100.0f;
}
