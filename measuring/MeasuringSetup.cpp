/*
 * Turns recorded rows into the data of a plot. The choice's valueOf and the setup's place a row as
 * a point, and the choice's predicted function is bound to one row's values to give a curve over x
 * alone. PlotOf adds the current point to what PlotPredictedFor builds; the latter either puts all
 * rows in one series or parts them by the shown value of a column.
 */
#include "MeasuringSetup.h"

#include "NumberText.h"

#include <limits>

PlotQuantity ColumnQuantity(const std::vector<Quantity> &columns, int column, ShownRange range)
{
    // A negative column becomes a huge index, which at() rejects with an exception. The lambda
    // holds the index alone, so the result does not depend on the columns living on.
    const auto index = static_cast<size_t>(column);
    return {columns.at(index), [index](const MeasuredRow &row) { return row.at(index); }, range};
}

namespace {

// The line the physics predicts for a row's values.
std::function<double(double)> PredictedFor(const XAxisChoice &choice, const MeasuredRow &row)
{
    // The empty function is kept empty rather than wrapped, so that the drawing code can test for
    // it.
    if (!choice.predicted)
        return {};
    // The row is captured by value: the curve is sampled later, when the caller's row may have
    // changed or gone.
    return [predicted = choice.predicted, row](double x) { return predicted(x, row); };
}

} // namespace

PlotData PlotPredictedFor(const MeasuringSetup &setup, const XAxisChoice &choice, const std::vector<MeasuredRow> &rows,
                          const std::vector<MeasuredRow> &predictedFor, QChar decimalPoint)
{
    PlotData data{.x = choice.x.quantity, .y = setup.y.quantity, .xRange = choice.x.range, .yRange = setup.y.range,
                  .fitThroughOrigin = choice.fitThroughOrigin, .markedX = choice.markedX,
                  .markedXLabel = choice.markedXLabel, .decimalPoint = decimalPoint};
    const auto at = [&](const MeasuredRow &row) { return QPointF(choice.x.valueOf(row), setup.y.valueOf(row)); };
    if (!choice.seriesColumn) {
        // Without values now, the last point's values stand for the model's; without either, a
        // row of empty cells, which gives a curve only where the physics needs no values.
        const MeasuredRow unknown(setup.columns.size(), std::numeric_limits<double>::quiet_NaN());
        const MeasuredRow &predicted = !predictedFor.empty() ? predictedFor.front() : !rows.empty() ? rows.back() : unknown;
        PlotSeries all{.predicted = PredictedFor(choice, predicted)};
        for (const MeasuredRow &row : rows)
            all.points.push_back(at(row));
        data.series.push_back(std::move(all));
        return data;
    }
    const auto column = static_cast<size_t>(*choice.seriesColumn);
    const Quantity &grouping = setup.columns.at(column);
    // The text is the key for grouping, so values that round alike share a series: with 0
    // decimals, 1999.7 and 2000.2 both read 2000.
    const auto label = [&](const MeasuredRow &row) {
        const QString value = FixedText(row.at(column), grouping.decimals, decimalPoint);
        return grouping.symbol + QStringLiteral(" = ") + value + (grouping.unit.isEmpty() ? QString() : QLatin1Char(' ') + grouping.unit);
    };
    // Finds the row's series or opens it. The reference holds only until the next series is added,
    // since the vector may move, so the callers use it at once.
    const auto seriesOf = [&](const MeasuredRow &row) -> PlotSeries & {
        const QString name = label(row);
        for (PlotSeries &series : data.series)
            if (series.label == name)
                return series;
        // The row that opens a series also fixes its prediction; later rows with the same label
        // add points but leave the curve as it is.
        return data.series.emplace_back(PlotSeries{name, {}, PredictedFor(choice, row)});
    };
    for (const MeasuredRow &row : rows)
        seriesOf(row).points.push_back(at(row));
    // After the recorded rows, so their series keep their places, colours and marks; a value not
    // yet recorded gets a series with a curve and no points.
    for (const MeasuredRow &row : predictedFor)
        seriesOf(row);
    return data;
}

PlotData PlotOf(const MeasuringSetup &setup, const XAxisChoice &choice, const std::vector<MeasuredRow> &rows,
                const MeasuredRow &now, QChar decimalPoint)
{
    if (now.empty())
        return PlotPredictedFor(setup, choice, rows, {}, decimalPoint);
    PlotData data = PlotPredictedFor(setup, choice, rows, {now}, decimalPoint);
    data.current = QPointF(choice.x.valueOf(now), setup.y.valueOf(now));
    return data;
}
