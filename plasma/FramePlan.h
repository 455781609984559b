#pragma once

#include <array>
#include <vector>

#include "CellGrid.h"
#include "PlasmaOptions.h"

// How one frame of the plasma grid is drawn, worked out before any of it is drawn, from nothing
// but the options, the matrices and the viewport: the same state always gives the same plan.

// What the projection, the model view and the viewport make of the scene's model coordinates.
struct GridCamera {
    std::array<double, 16> clipFromModel;  // column-major, projection x model view
    int width, height;                     // viewport, device pixels
};
// The matrices and viewport currently loaded in GL.
GridCamera CurrentGridCamera();

// Costs are in frames of the 1 x 1 grid at the initial pose (orthographic, 800 x 600), as grids of
// several cells measure them; the lone cell itself draws faster than that and is estimated at 2.5.
// The full drawing is kept while its estimate is within this: the grids people draw every day
// (10 x 10 at the initial pose, 40 x 40 from any preset) stay exactly as they were, and only
// frames that would take the program's answers away go to stand-ins, whose picture still differs
// along outlines and seams.
constexpr double FullDrawingBudget = 40.0;
// Over it, cells are drawn one by one, nearest first, while their estimate stays within this:
// the more near cells are exact, the fewer seams the stand-ins show.
constexpr double ExactCellBudget = 20.0;

// Over the budget, cells smaller than this many pixels across are never drawn one by one.
constexpr double SmallCellPixels = 24;

// Rectangle of cells, first to last inclusive.
struct CellBlock {
    int firstColumn, lastColumn, firstRow, lastRow;
};

struct GridCell {
    int row, column;
};

// A block drawn as one box wearing pictures of its cells. A cell of it covers about cellPixels
// pixels across on screen (its nearest cell in perspective; infinite when the block reaches
// behind the eye).
struct StandIn {
    CellBlock cells;
    double cellPixels;
};

struct FramePlan {
    double fullEstimate = 0;         // the full culled drawing, in frames
    bool full = true;                // draw exactly as the full culled drawing does
    std::vector<GridCell> exactCells;  // otherwise: cells drawn exactly, in the grid's loop order
    std::vector<StandIn> standIns;     // and blocks drawn as stand-ins
};

// The estimated cost of drawing every cell the view volume reaches, exactly; stops counting once
// it is clearly over the budget.
double EstimateFullDrawing(const PlasmaOptions &options, const GridCamera &camera);

FramePlan PlanFrame(const PlasmaOptions &options, const GridCamera &camera);
