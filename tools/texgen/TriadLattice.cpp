#include "TriadLattice.h"

#include <cmath>

namespace {

double Wrapped(double value)
{
    return value - std::floor(value);
}

} // namespace

// Landing points for column h and row v: y = 4v/90 and z = 4(-h/30 + r), with r = 1/90 on
// even rows and -1/180 on odd ones. With s = 15 - 3.75z and t = 15 - 3.75y that is
// s = h/2 - 1/6 (even) or h/2 + 1/12 (odd) and t = -v/6, taken modulo the tile.
std::array<Triad, TriadsPerTile> TriadsOfTile()
{
    std::array<Triad, TriadsPerTile> triads;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            const double s = Wrapped(column / 2.0 + (row % 2 == 0 ? -1.0 / 6 : 1.0 / 12));
            const double t = Wrapped(-row / 6.0);
            triads[row * 2 + column] = {{s, t},
                                        {s, t - DotOffset},
                                        {s - DotOffset, t + DotOffset},
                                        {s + DotOffset, t + DotOffset}};
        }
    }
    return triads;
}
