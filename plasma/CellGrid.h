#pragma once

#include <array>

// Where the cells of the plasma grid lie and which of them the current view volume can reach.
// Cells are 6 units apart in x (columns i) and z (rows j), the grid centred on the origin.

// The x of column i in a grid of count columns, or the z of row j: 6i - 3count + 3.
float CellOffset(int index, int count);

// Everything one cell draws, captions and leader lines included, around its own origin, with the
// front stack raised and the rear stack lowered by translateLayers / 100.
struct CellBounds {
    float xMin, xMax, yMin, yMax, zMin, zMax;
};
CellBounds PlasmaCellBounds(int translateLayers);

// A plane a x + b y + c z + d >= 0 bounding the view volume, in the scene's model coordinates.
struct ClipPlane {
    double a, b, c, d;
};
using ViewVolume = std::array<ClipPlane, 6>;

// The six planes of the volume that clipFromModel (column-major, projection x model-view) maps
// onto the clip cube.
ViewVolume ViewVolumeOf(const std::array<double, 16> &clipFromModel);
// The same for the matrices currently loaded in GL.
ViewVolume CurrentViewVolume();

// Columns first to last (inclusive) of one row; empty when first > last.
struct ColumnSpan {
    int first;
    int last;
    bool empty() const { return first > last; }
};

// The columns of row j whose bounds are not wholly outside one of the volume's planes. Conservative:
// a cell near a corner of the volume may be kept although it misses it, a cell that reaches into
// the volume is never dropped. A volume that cannot be worked out (infinite or undefined
// coefficients, as a zero-height window gives) has no pixels to draw into and keeps no cell.
ColumnSpan VisibleColumns(const ViewVolume &volume, const CellBounds &cell, int columns, int rows, int row);
