/*
 * Holds the plot's colours for both schemes in one constant table, and picks from it by series
 * number. Callers take an entry, choose its scheme and convert the result for the painter.
 */
#include "PlotColours.h"

// Built on the first call and kept until the program ends, so references into it stay valid. The
// entries must follow the order in which the struct declares its members.
const PlotColourTable &PlotColours()
{
    //                                  normal                   projector
    static const PlotColourTable table{
        .background = {{0.00f, 0.00f, 0.00f}, {1.00f, 1.00f, 1.00f}},
        .ink = {{0.90f, 0.90f, 0.90f}, {0.00f, 0.00f, 0.00f}},
        .grid = {{0.28f, 0.28f, 0.28f}, {0.82f, 0.82f, 0.82f}},
        .point = {{1.00f, 0.80f, 0.10f}, {0.75f, 0.15f, 0.00f}},
        .current = {{0.20f, 0.85f, 1.00f}, {0.00f, 0.35f, 0.80f}},
        .predicted = {{0.75f, 0.55f, 1.00f}, {0.45f, 0.10f, 0.60f}},
        .fit = {{0.35f, 0.95f, 0.35f}, {0.00f, 0.45f, 0.00f}},
        .series = {{
            {{1.00f, 0.80f, 0.10f}, {0.75f, 0.15f, 0.00f}},
            {{0.35f, 0.95f, 0.35f}, {0.00f, 0.45f, 0.00f}},
            {{1.00f, 0.45f, 0.80f}, {0.60f, 0.00f, 0.55f}},
            {{0.45f, 0.65f, 1.00f}, {0.00f, 0.25f, 0.70f}},
            {{1.00f, 0.55f, 0.20f}, {0.55f, 0.35f, 0.00f}},
            {{0.80f, 0.80f, 0.80f}, {0.35f, 0.35f, 0.35f}},
        }},
    };
    return table;
}

const SchemeColour &SeriesColour(size_t index)
{
    const auto &series = PlotColours().series;
    // With six colours, series 6 takes the colour of series 0 again.
    return series[index % series.size()];
}

QColor ToQColor(const SceneColour &colour)
{
    return QColor::fromRgbF(colour.red, colour.green, colour.blue, colour.alpha);
}
