#include "FramePlan.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "CellParts.h"

namespace {

// Calibrated with bench/plasma_bench on grids of several cells, from a few pixels across to larger
// than the window: a cell's immediate-mode calls; its outlines' short segments, whose cost grows
// with the cell's size on screen until the segments are long; one pixel of one layer.
constexpr double CallCost = 0.06;
constexpr double CaptionCallCost = 0.08;
constexpr double OutlineCost = 0.0062;  // per pixel across the cell beyond the first few
constexpr double OutlineCostFrom = 6;   // pixels across
constexpr double OutlineCostLimit = 64; // pixels across
constexpr double FragmentCost = 1.0 / 4.2e5;
// Cells smaller than this many pixels across are never drawn one by one once over the budget.

constexpr double Infinite = std::numeric_limits<double>::infinity();

struct Vec3 {
    double x, y, z;
};

struct Clip {
    double x, y, z, w;
};

Clip Project(const GridCamera &c, double x, double y, double z)
{
    const auto &m = c.clipFromModel;
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

// A model direction on the screen, in pixels, before the perspective division.
struct Screen {
    double x, y;
};

Screen Linear(const GridCamera &c, const Vec3 &v)
{
    const auto &m = c.clipFromModel;
    return {(m[0] * v.x + m[4] * v.y + m[8] * v.z) * c.width / 2.0,
            (m[1] * v.x + m[5] * v.y + m[9] * v.z) * c.height / 2.0};
}

double Cross(const Screen &a, const Screen &b)
{
    return std::abs(a.x * b.y - a.y * b.x);
}

double Length(const Screen &a)
{
    return std::hypot(a.x, a.y);
}

// Pixels drawn for a box's six faces, front and back alike.
double SolidPixels(const GridCamera &c, const Box &b)
{
    const Screen ex = Linear(c, {b.sizeX, 0, 0});
    const Screen ey = Linear(c, {0, b.sizeY, 0});
    const Screen ez = Linear(c, {0, 0, b.sizeZ});
    return 2 * (Cross(ex, ey) + Cross(ey, ez) + Cross(ex, ez));
}

// Pixels of a box's outline: every edge is drawn twice, two pixels wide.
double WirePixels(const GridCamera &c, const Box &b)
{
    return 16 * (Length(Linear(c, {b.sizeX, 0, 0})) + Length(Linear(c, {0, b.sizeY, 0}))
                 + Length(Linear(c, {0, 0, b.sizeZ})));
}

// Every pixel of every layer one cell draws, unclipped, as if at w = 1.
double CellPixels(const GridCamera &c, const PlasmaOptions &o)
{
    double pixels = 0;
    const auto both = [&](const Box &b) { pixels += SolidPixels(c, b) + WirePixels(c, b); };
    const auto solid = [&](const Box &b) { pixels += SolidPixels(c, b); };
    for (const float x : LongRibX)
        both(MovedX(LongRibAtOrigin, x));
    if (!o.hideRibs)
        for (const float z : CrossRibZ)
            both(MovedZ(CrossRibAtOrigin, z));
    for (const float x : AddressElectrodeX)
        solid(MovedX(AddressElectrodeAtOrigin, x));
    solid(DisplayElectrode);
    for (const Box &b : {FrontPlateGlass, FrontDielectricLayer, MagnesiumOxideCoating, RearDielectricLayer, RearPlateGlass})
        both(b);
    for (int channel = 0; channel < 3; ++channel) {
        for (const Box &b : PhosphorSideWalls)
            solid(b);
        solid(PhosphorFloor);
        if (!o.hideRibs)
            for (const Box &b : PhosphorEndWalls)
                solid(b);
    }
    if (o.showCaptions) {
        // About 190 glyphs of 0.2 to 0.3 units, lying in planes of constant z.
        pixels += 190 * Cross(Linear(c, {0.25, 0, 0}), Linear(c, {0, 0.25, 0}));
    }
    return pixels;
}

// The screen rectangle around a box of model space, clipped to the viewport; the whole viewport
// when the box reaches the eye's plane.
struct ScreenBox {
    double area;       // pixels of the clipped rectangle
    double across;     // the larger side of the unclipped rectangle
    double nearest;    // depth of the nearest corner, -infinity when it reaches the eye's plane
    bool outside;      // wholly outside one of the view volume's planes
};

ScreenBox ScreenBoxOf(const GridCamera &c, double x0, double x1, double y0, double y1, double z0, double z1)
{
    double minX = Infinite, maxX = -Infinite, minY = Infinite, maxY = -Infinite;
    double nearest = Infinite;
    bool behind = false;
    int outsideMask = 0x3f;
    for (int k = 0; k < 8; ++k) {
        const Clip p = Project(c, k & 1 ? x1 : x0, k & 2 ? y1 : y0, k & 4 ? z1 : z0);
        const int outside = (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3
                            | (p.z < -p.w) << 4 | (p.z > p.w) << 5;
        outsideMask &= outside;
        if (!(p.w > 1e-9)) {
            behind = true;
            continue;
        }
        const double sx = (p.x / p.w + 1) * c.width / 2;
        const double sy = (p.y / p.w + 1) * c.height / 2;
        minX = std::min(minX, sx);
        maxX = std::max(maxX, sx);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
        nearest = std::min(nearest, p.z / p.w);
    }
    const double viewport = static_cast<double>(c.width) * c.height;
    if (behind)
        return {viewport, Infinite, -Infinite, outsideMask != 0};
    const double w = std::max(0.0, std::min<double>(maxX, c.width) - std::max(0.0, minX));
    const double h = std::max(0.0, std::min<double>(maxY, c.height) - std::max(0.0, minY));
    return {w * h, std::max(maxX - minX, maxY - minY), nearest, outsideMask != 0};
}

// What one cell of the grid costs at a given place.
class CellCoster {
public:
    CellCoster(const PlasmaOptions &o, const GridCamera &c) : m_options(o), m_camera(c), m_bounds(PlasmaCellBounds(o.translateLayers))
    {
        // The cell's layers over its screen rectangle, from the orientation alone.
        const Screen ex = Linear(c, {m_bounds.xMax - m_bounds.xMin, 0, 0});
        const Screen ey = Linear(c, {0, m_bounds.yMax - m_bounds.yMin, 0});
        const Screen ez = Linear(c, {0, 0, m_bounds.zMax - m_bounds.zMin});
        const double rectangle = (std::abs(ex.x) + std::abs(ey.x) + std::abs(ez.x)) * (std::abs(ex.y) + std::abs(ey.y) + std::abs(ez.y));
        m_layers = rectangle > 0 ? CellPixels(c, o) / rectangle : 0;
        m_calls = CallCost + (o.showCaptions ? CaptionCallCost : 0);
    }

    ScreenBox BlockBox(const CellBlock &b) const
    {
        return ScreenBoxOf(m_camera, CellOffset(b.firstColumn, m_options.pixelsX) + m_bounds.xMin,
                           CellOffset(b.lastColumn, m_options.pixelsX) + m_bounds.xMax, m_bounds.yMin, m_bounds.yMax,
                           CellOffset(b.firstRow, m_options.pixelsY) + m_bounds.zMin,
                           CellOffset(b.lastRow, m_options.pixelsY) + m_bounds.zMax);
    }

    double Cost(int column, int row) const
    {
        const ScreenBox box = BlockBox({column, column, row, row});
        const double outlines = std::clamp(box.across, OutlineCostFrom, OutlineCostLimit) - OutlineCostFrom;
        return m_calls + OutlineCost * outlines + FragmentCost * m_layers * box.area;
    }

    // Pixels across one cell of a block: exact in orthographic projection, its nearest cell's in
    // perspective.
    double CellAcross(const CellBlock &b, const ScreenBox &box) const
    {
        const ScreenBox one = BlockBox({b.firstColumn, b.firstColumn, b.firstRow, b.firstRow});
        if (m_camera.clipFromModel[3] == 0 && m_camera.clipFromModel[7] == 0 && m_camera.clipFromModel[11] == 0)
            return one.across;
        if (!std::isfinite(box.nearest))
            return Infinite;
        // Sizes go as 1 / w; w is affine over the block, smallest at a corner.
        double nearestW = Infinite;
        for (const int column : {b.firstColumn, b.lastColumn})
            for (const int row : {b.firstRow, b.lastRow}) {
                const Clip p = Project(m_camera, CellOffset(column, m_options.pixelsX), 0, CellOffset(row, m_options.pixelsY));
                nearestW = std::min(nearestW, p.w);
            }
        const Clip first = Project(m_camera, CellOffset(b.firstColumn, m_options.pixelsX), 0, CellOffset(b.firstRow, m_options.pixelsY));
        if (!(nearestW > 1e-9) || !(first.w > 1e-9))
            return Infinite;
        return one.across * first.w / nearestW;
    }

    const CellBounds &Bounds() const { return m_bounds; }

private:
    const PlasmaOptions &m_options;
    const GridCamera &m_camera;
    CellBounds m_bounds;
    double m_layers = 0;
    double m_calls = 0;
};

struct Node {
    CellBlock cells;
    ScreenBox box;
};

// Nearest first; equal depths in the grid's loop order, so the plan never depends on the queue.
struct FartherFirst {
    bool operator()(const Node &a, const Node &b) const
    {
        if (a.box.nearest != b.box.nearest)
            return a.box.nearest > b.box.nearest;
        if (a.cells.firstRow != b.cells.firstRow)
            return a.cells.firstRow > b.cells.firstRow;
        return a.cells.firstColumn > b.cells.firstColumn;
    }
};

} // namespace

GridCamera CurrentGridCamera()
{
    std::array<double, 16> projection{};
    std::array<double, 16> modelView{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    GridCamera camera{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                camera.clipFromModel[column * 4 + row] += projection[k * 4 + row] * modelView[column * 4 + k];
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    camera.width = viewport[2];
    camera.height = viewport[3];
    return camera;
}

namespace {

double EstimateFullDrawing(const PlasmaOptions &options, const GridCamera &camera, const CellCoster &coster)
{
    const ViewVolume volume = ViewVolumeOf(camera.clipFromModel);
    double cost = 0;
    for (int j = 0; j < options.pixelsY; ++j) {
        const ColumnSpan span = VisibleColumns(volume, coster.Bounds(), options.pixelsX, options.pixelsY, j);
        for (int i = span.first; i <= span.last; ++i) {
            cost += coster.Cost(i, j);
            if (cost > FullDrawingBudget)
                return cost;
        }
    }
    return cost;
}

} // namespace

double EstimateFullDrawing(const PlasmaOptions &options, const GridCamera &camera)
{
    return EstimateFullDrawing(options, camera, CellCoster(options, camera));
}

FramePlan PlanFrame(const PlasmaOptions &options, const GridCamera &camera)
{
    const CellCoster coster(options, camera);
    FramePlan plan;
    plan.fullEstimate = EstimateFullDrawing(options, camera, coster);
    plan.full = plan.fullEstimate <= FullDrawingBudget;
    if (plan.full)
        return plan;

    std::priority_queue<Node, std::vector<Node>, FartherFirst> queue;
    const auto push = [&](const CellBlock &cells) {
        const ScreenBox box = coster.BlockBox(cells);
        if (!box.outside)
            queue.push({cells, box});
    };
    push({0, options.pixelsX - 1, 0, options.pixelsY - 1});
    double spent = 0;
    bool exhausted = false;
    while (!queue.empty()) {
        const Node node = queue.top();
        queue.pop();
        const CellBlock &b = node.cells;
        const double across = coster.CellAcross(b, node.box);
        if (exhausted || across < SmallCellPixels) {
            plan.standIns.push_back({b, across});
            continue;
        }
        if (b.firstColumn == b.lastColumn && b.firstRow == b.lastRow) {
            const double cost = coster.Cost(b.firstColumn, b.firstRow);
            // A box cannot stand in for a cell the near plane cuts open: its inside is in view.
            // Such cells come first and are few while they are large.
            const bool cutOpen = node.box.nearest < -1;
            if (cutOpen || spent + cost <= ExactCellBudget) {
                spent += cost;
                plan.exactCells.push_back({b.firstRow, b.firstColumn});
            } else {
                exhausted = true;
                plan.standIns.push_back({b, across});
            }
            continue;
        }
        const int columns = b.lastColumn - b.firstColumn + 1;
        const int rows = b.lastRow - b.firstRow + 1;
        if (columns >= rows) {
            const int middle = b.firstColumn + columns / 2;
            push({b.firstColumn, middle - 1, b.firstRow, b.lastRow});
            push({middle, b.lastColumn, b.firstRow, b.lastRow});
        } else {
            const int middle = b.firstRow + rows / 2;
            push({b.firstColumn, b.lastColumn, b.firstRow, middle - 1});
            push({b.firstColumn, b.lastColumn, middle, b.lastRow});
        }
    }
    std::sort(plan.exactCells.begin(), plan.exactCells.end(), [](const GridCell &a, const GridCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return plan;
}
