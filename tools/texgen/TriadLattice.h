#pragma once

#include <QPointF>
#include <array>

// The television tube's spot lattice in raster tile units (the tile repeats 30 times over the
// 8-unit screen, so one scene unit is 3.75 tile units; x along s, y along t). A tile holds two
// spot columns and six spot rows.
constexpr int TriadsPerTile = 12;
constexpr double DotRadius = 3.75 / 45;  // 1/45 scene units
constexpr double DotOffset = 3.75 / 45;  // dot centres lie 4/180 scene units from the triad centre

struct Triad {
    QPointF centre;
    QPointF blue;   // above the centre
    QPointF red;    // below, towards +z (smaller s)
    QPointF green;  // below, towards -z (larger s)
};

std::array<Triad, TriadsPerTile> TriadsOfTile();
