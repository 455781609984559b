#include "CellGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// An orthographic view straight down -y onto the grid: x in [-w, w], z in [-h, h] visible.
std::array<double, 16> TopView(double halfWidth, double halfDepth)
{
    // clip x = X / halfWidth, clip y = Z / halfDepth, clip z = 0, w = 1 (column-major).
    return {1 / halfWidth, 0, 0, 0, 0, 0, 0, 0, 0, 1 / halfDepth, 0, 0, 0, 0, 0, 1};
}

int CellsInView(const ViewVolume &volume, const CellBounds &cell, int columns, int rows)
{
    int cells = 0;
    for (int j = 0; j < rows; ++j) {
        const ColumnSpan span = VisibleColumns(volume, cell, columns, rows, j);
        if (!span.empty())
            cells += span.last - span.first + 1;
    }
    return cells;
}

} // namespace

TEST(CellOffset, CentresTheGridSixUnitsApart)
{
    EXPECT_EQ(CellOffset(0, 1), 0);
    EXPECT_EQ(CellOffset(0, 2), -3);
    EXPECT_EQ(CellOffset(1, 2), 3);
    EXPECT_EQ(CellOffset(0, 3), -6);
    EXPECT_EQ(CellOffset(2, 3), 6);
    EXPECT_EQ(CellOffset(0, 9999), -29994);
    EXPECT_EQ(CellOffset(9998, 9999), 29994);
}

TEST(PlasmaCellBounds, FollowsTheLayerSeparation)
{
    const CellBounds closed = PlasmaCellBounds(0);
    EXPECT_FLOAT_EQ(closed.yMin, -4.75f);
    EXPECT_FLOAT_EQ(closed.yMax, -0.45f);
    const CellBounds apart = PlasmaCellBounds(200);
    EXPECT_FLOAT_EQ(apart.yMin, -6.75f);
    EXPECT_FLOAT_EQ(apart.yMax, 1.55f);
    EXPECT_FLOAT_EQ(apart.xMin, -3.125f);
    EXPECT_FLOAT_EQ(apart.zMax, 3.125f);
}

TEST(VisibleColumns, KeepsExactlyTheCellsThatReachIntoATopView)
{
    const CellBounds cell = PlasmaCellBounds(0);
    // x in [-4, 4] reaches the cells at -6, 0, 6 (each 3.125 wide on either side); z in [-2, 2]
    // only the row at 0.
    const ViewVolume volume = ViewVolumeOf(TopView(4, 2));
    for (int j = 0; j < 9999; ++j) {
        const ColumnSpan span = VisibleColumns(volume, cell, 9999, 9999, j);
        if (j == 4999) {
            EXPECT_EQ(span.first, 4998);
            EXPECT_EQ(span.last, 5000);
        } else {
            EXPECT_TRUE(span.empty()) << "row " << j;
        }
    }
    // A grid smaller than the view is kept whole; one beside the view not at all.
    EXPECT_EQ(CellsInView(ViewVolumeOf(TopView(100, 100)), cell, 7, 5), 35);
    std::array<double, 16> shifted = TopView(4, 2);
    shifted[12] = 10;  // clip x += 10: the view looks at x from -44 to -36
    EXPECT_EQ(CellsInView(ViewVolumeOf(shifted), cell, 3, 3), 0);
}

TEST(VisibleColumns, AViewThatCannotBeWorkedOutKeepsNoCell)
{
    std::array<double, 16> broken = TopView(4, 2);
    broken[0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CellsInView(ViewVolumeOf(broken), PlasmaCellBounds(0), 3, 3), 0);
    broken[0] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CellsInView(ViewVolumeOf(broken), PlasmaCellBounds(0), 3, 3), 0);
}
