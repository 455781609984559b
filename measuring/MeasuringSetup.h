#pragma once

#include "MeasurementTable.h"
#include "PlotData.h"

#include <functional>
#include <optional>
#include <vector>

// A plotted quantity worked out from a recorded row: a column itself, or 1/U_A from U_A.
struct PlotQuantity {
    Quantity quantity;
    std::function<double(const MeasuredRow &row)> valueOf;
    ShownRange range;
};

// The column itself, with the range its axis shows at least.
PlotQuantity ColumnQuantity(const std::vector<Quantity> &columns, int column, ShownRange range);

// One choice of what goes along the x axis, and the y the physics predicts there for a row's
// other values (empty: no prediction).
struct XAxisChoice {
    PlotQuantity x;
    std::function<double(double x, const MeasuredRow &row)> predicted;
    bool fitThroughOrigin = true;
    std::optional<double> markedX;
    QString markedXLabel;
    // The column whose value, as the table shows it, parts the points into series: the points
    // taken at one anode voltage lie on a line of their own. None: one series.
    std::optional<int> seriesColumn;
};

// What a model measures: the table's columns, the choices for x (the first is shown first) and y.
struct MeasuringSetup {
    std::vector<Quantity> columns;
    std::vector<XAxisChoice> xChoices;
    PlotQuantity y;
};

// The plot of the rows against the choice's x, with the model's values now (empty: none): one
// unnamed series of all the rows, predicted for the values now (or the last row's, or none: NaN);
// or, with a
// series column, a series for each of its values in the order they were first recorded, then
// one for the values now if none has them yet, each predicted for its own rows.
PlotData PlotOf(const MeasuringSetup &setup, const XAxisChoice &choice, const std::vector<MeasuredRow> &rows,
                const MeasuredRow &now, QChar decimalPoint);

// The same with no point now, predicted for each of those values (a worksheet's steps): a series
// for each, or, in one unnamed series, for the first.
PlotData PlotPredictedFor(const MeasuringSetup &setup, const XAxisChoice &choice, const std::vector<MeasuredRow> &rows,
                          const std::vector<MeasuredRow> &predictedFor, QChar decimalPoint);
