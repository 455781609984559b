#include "CellGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Vertices are transformed in single precision; a little slack keeps a cell whose rounded
// corner grazes a plane from being dropped.
constexpr double PlaneSlack = 0.05;

double LargestAlong(double coefficient, float low, float high)
{
    return coefficient > 0 ? coefficient * (high + PlaneSlack) : coefficient * (low - PlaneSlack);
}

ClipPlane Combine(const std::array<double, 16> &m, int row, double sign)
{
    // Column-major: element (row, column) is m[column * 4 + row]; w is row 3.
    return {m[3] + sign * m[row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row],
            m[15] + sign * m[12 + row]};
}

} // namespace

float CellOffset(int index, int count)
{
    return static_cast<float>(6 * index - 3 * count + 3);
}

CellBounds PlasmaCellBounds(int translateLayers)
{
    const float t = static_cast<float>(translateLayers) / 100.0f;
    // Fixed middle: phosphor floor bottom to rib tops. Front stack: coating bottom to the top of
    // "Front Plate Glass". Rear stack: plate glass bottom to the top of its "Dielectric Layer".
    const float yMin = std::min({-3.5f, -2.0f + t, -4.75f - t});
    const float yMax = std::max({-2.0005f, -0.45f + t, -3.47f - t});
    // Ribs and electrodes overhang the 6 x 6 cell by 0.125; every caption stays inside that.
    return {-3.125f, 3.125f, yMin, yMax, -3.125f, 3.125f};
}

ViewVolume ViewVolumeOf(const std::array<double, 16> &clipFromModel)
{
    return {Combine(clipFromModel, 0, 1), Combine(clipFromModel, 0, -1), Combine(clipFromModel, 1, 1),
            Combine(clipFromModel, 1, -1), Combine(clipFromModel, 2, 1), Combine(clipFromModel, 2, -1)};
}

ViewVolume CurrentViewVolume()
{
    std::array<double, 16> projection{};
    std::array<double, 16> modelView{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    std::array<double, 16> clipFromModel{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                clipFromModel[column * 4 + row] += projection[k * 4 + row] * modelView[column * 4 + k];
    return ViewVolumeOf(clipFromModel);
}

ColumnSpan VisibleColumns(const ViewVolume &volume, const CellBounds &cell, int columns, int rows, int row)
{
    constexpr ColumnSpan none{0, -1};
    double first = 0;
    double last = columns - 1.0;
    const double firstColumnX = CellOffset(0, columns);
    const double rowZ = CellOffset(row, rows);
    for (const ClipPlane &p : volume) {
        // The plane's largest value over the box of column i is 6 a i + reach.
        const double reach = p.d + p.a * firstColumnX + p.c * rowZ + LargestAlong(p.a, cell.xMin, cell.xMax)
                             + LargestAlong(p.b, cell.yMin, cell.yMax) + LargestAlong(p.c, cell.zMin, cell.zMax);
        if (!std::isfinite(reach) || !std::isfinite(p.a))
            return none;
        if (p.a > 0)
            first = std::max(first, std::ceil(-reach / (6 * p.a)));
        else if (p.a < 0)
            last = std::min(last, std::floor(-reach / (6 * p.a)));
        else if (reach < 0)
            return none;
        if (!(first <= last))
            return none;
    }
    return {static_cast<int>(first), static_cast<int>(last)};
}
