/*
 * Checks the calculations behind the measuring table and plot, without any window: the line fitted
 * through the origin, the axis and its ticks, the writing of numbers, the units of slopes and the
 * grouping of points into series. Most tests run a table of inputs with expected results worked
 * out by hand. ReadableAxis is also swept over many ranges, where only its rules are checked, and
 * its result is passed to TickValues to count the steps. PlotOf is tested last, with columns, rows
 * and current values put together as a setup would have them.
 */
#include "AxisTicks.h"
#include "MeasuringSetup.h"
#include "NumberText.h"
#include "OriginFit.h"
#include "Quantity.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(SlopeThroughOrigin, LeastSquaresOverTheFinitePoints)
{
    struct Case {
        const char *name;
        std::vector<QPointF> points;
        std::optional<double> slope;
    };
    // A point with a coordinate that is not finite is dropped whole: {2, Infinity} adds nothing to
    // either sum, and {2, 1} alone gives 2 / 4 = 0.5. Without a point off x = 0 the sum of xx is
    // zero, so there is no slope to give.
    const Case cases[] = {
        {"exact line", {{10, 3.5}, {20, 7}, {40, 14}}, 0.35},
        // sum(xy) = 1*1 + 2*3 = 7, sum(xx) = 5: not the mean of the ratios (1 and 1.5).
        {"scattered", {{1, 1}, {2, 3}}, 7.0 / 5},
        {"negative x and y on one line", {{-30, 6}, {15, -3}}, -0.2},
        {"a point at the origin counts for nothing", {{0, 0}, {4, 2}}, 0.5},
        {"one point", {{8, 2}}, 0.25},
        {"no points", {}, std::nullopt},
        {"only x = 0", {{0, 5}, {0, -1}}, std::nullopt},
        {"not finite points are left out", {{NaN, 1}, {2, Infinity}, {2, 1}}, 0.5},
        {"nothing finite", {{NaN, NaN}}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<double> slope = SlopeThroughOrigin(c.points);
        // This has to stop the test on a mismatch, because the comparison below reads the expected
        // slope whenever a slope was found.
        ASSERT_EQ(slope.has_value(), c.slope.has_value()) << c.name;
        if (slope)
            EXPECT_NEAR(*slope, *c.slope, 1e-12) << c.name;
    }
}

TEST(ReadableAxis, WholeStepsOfOneTwoOrFiveCoverTheRange)
{
    struct Case {
        double low, high;
        int maxSteps;
        AxisScale axis;
    };
    // The smallest step that keeps within maxSteps wins, and both ends move out to multiples of
    // it. From 0 to 7.3 in 5, a step of 1 would need 8 steps, so 2 is taken and the axis ends at
    // 8. From 3e6 to 7e6 a step of 1e6 makes 4 steps; with only 3 allowed it becomes 2e6 and the
    // axis runs from 2e6 to 8e6. Input that is not finite falls back to the axis from 0 to 1.
    const Case cases[] = {
        {0, 1, 5, {0, 1, 0.2}},
        {0, 10, 5, {0, 10, 2}},
        {0, 100, 10, {0, 100, 10}},
        {0, 7.3, 5, {0, 8, 2}},
        {0, 37, 4, {0, 40, 10}},
        {0, 0.3, 3, {0, 0.3, 0.1}},
        {-12.5, 12.5, 6, {-15, 15, 5}},
        {-0.0021, 0.0004, 5, {-0.003, 0.001, 0.001}},
        {500, 5000, 5, {0, 5000, 1000}},
        {2000, 2600, 4, {2000, 2600, 200}},
        {3e6, 7e6, 4, {3e6, 7e6, 1e6}},
        {3e6, 7e6, 3, {2e6, 8e6, 2e6}},
        {10, 0, 5, {0, 10, 2}},            // given the wrong way round
        {4, 4, 4, {2, 6, 1}},              // one value: widened by half of it each way
        {0, 0, 5, {-0.5, 0.5, 0.5}},       // zero: to half a unit each way
        {0, 1, 0, {0, 1, 1}},              // at least one step
        {-0.3, 0.4, 1, {-0.5, 0.5, 0.5}},      // and one on either side of zero
        {NaN, 1, 5, {0, 1, 0.2}},
        {0, Infinity, 5, {0, 1, 0.2}},
        {-1e308, 1e308, 5, {0, 1, 0.2}},   // the span itself is not finite
    };
    for (const Case &c : cases) {
        const AxisScale axis = ReadableAxis(c.low, c.high, c.maxSteps);
        const auto where = ::testing::Message() << c.low << " to " << c.high << " in " << c.maxSteps;
        // The tolerance is a fraction of the expected step, so it suits an axis of thousandths as
        // well as one of millions, and ends that are zero.
        EXPECT_NEAR(axis.step, c.axis.step, c.axis.step * 1e-9) << where;
        EXPECT_NEAR(axis.low, c.axis.low, c.axis.step * 1e-9) << where;
        EXPECT_NEAR(axis.high, c.axis.high, c.axis.step * 1e-9) << where;
    }
}

TEST(ReadableAxis, EveryRangeGetsFewEnoughStepsAndIsCovered)
{
    // The factor 1.37 lets the spans fall at many places between two powers of ten. The offsets
    // give ranges that start at zero, lie on both sides of it, or lie wholly above it.
    for (double span = 1e-6; span < 1e7; span *= 1.37) {
        for (const double offset : {0.0, -0.5, 0.31, 7.0}) {
            for (int maxSteps = 1; maxSteps <= 10; ++maxSteps) {
                const double low = offset * span;
                const double high = low + span;
                const AxisScale axis = ReadableAxis(low, high, maxSteps);
                const auto where = ::testing::Message() << low << " to " << high << " in " << maxSteps;
                ASSERT_LE(axis.low, low + span * 1e-9) << where;
                ASSERT_GE(axis.high, high - span * 1e-9) << where;
                const std::vector<double> ticks = TickValues(axis);
                ASSERT_GE(ticks.size(), 2u) << where;
                // Zero is a multiple of every step, so a range with zero inside needs a step on
                // each side of it, even when only one is allowed. The limit below adds one because
                // n steps have n + 1 ticks.
                const int fewest = low < 0 && high > 0 ? 2 : 1;
                ASSERT_LE(ticks.size(), static_cast<size_t>(std::max(maxSteps, fewest)) + 1) << where;
                // The step is 1, 2 or 5 times a power of ten.
                const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step) + 1e-9));
                // The 1e-9 added to the logarithm above keeps a step of a whole power of ten from
                // being taken for 10 times the power below, should its logarithm come out a last
                // bit too small.
                ASSERT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
                    << where << ": step " << axis.step;
            }
        }
    }
}

TEST(TickValues, AreWholeMultiplesOfTheStepWithoutDrift)
{
    const std::vector<double> ticks = TickValues({0, 1, 0.1});
    // Ten steps have eleven ticks, as both ends count; a tick lost or gained at the end through
    // rounding would show here.
    ASSERT_EQ(ticks.size(), 11u);
    for (size_t index = 0; index < ticks.size(); ++index)
        EXPECT_DOUBLE_EQ(ticks[index], static_cast<double>(index) / 10) << index;
    EXPECT_EQ(TickValues({-15, 15, 5}), (std::vector<double>{-15, -10, -5, 0, 5, 10, 15}));
}

TEST(TickLabel, HasTheDecimalsTheStepNeeds)
{
    struct Case {
        double value;
        AxisScale axis;
        QChar decimalPoint;
        const char *label;
    };
    // The decimals follow the step and not the value: 1 on an axis with steps of 0.5 reads "1.0",
    // in line with its neighbour "1.5". The product 3 * 0.1 is slightly more than 0.3 as a double,
    // and the label must not show it.
    const Case cases[] = {
        {40, {0, 100, 20}, '.', "40"},
        {1.5, {0, 3, 0.5}, '.', "1.5"},
        {1, {0, 3, 0.5}, '.', "1.0"},
        {3 * 0.1, {0, 1, 0.1}, '.', "0.3"},
        {0.0004, {0, 0.001, 0.0002}, ',', "0,0004"},
        {-2.5, {-5, 5, 0.5}, ',', "-2,5"},
        {-1e-17, {-1, 1, 0.5}, '.', "0.0"},  // zero met by rounding, no minus
        {2e6, {0, 8e6, 2e6}, '.', "2000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TickLabel(c.value, c.axis, c.decimalPoint).toStdString(), c.label) << c.value;
}

TEST(NumberText, FixedExactAndSignificant)
{
    EXPECT_EQ(FixedText(2.5, 2, ',').toStdString(), "2,50");
    EXPECT_EQ(FixedText(-0.001, 2, '.').toStdString(), "0.00");
    EXPECT_EQ(FixedText(2000, 0, ',').toStdString(), "2000");  // never a group separator
    EXPECT_EQ(FixedText(NaN, 2, '.').toStdString(), "");
    // File texts read back to twelve digits.
    for (const double value : {0.1, 1.0 / 3, -7.123456789012345, 1e-7, 123456789.0, 2.0 / 3 * 1e20}) {
        const QString text = FileText(value, ',');
        EXPECT_FALSE(text.contains('.')) << value;
        EXPECT_NEAR(QString(text).replace(',', '.').toDouble(), value, std::fabs(value) * 1e-12) << text.toStdString();
    }
    // A reading the arithmetic left a last bit off (232.8 V / 6) has no trail of noise in a file.
    EXPECT_EQ(FileText(0.1, '.').toStdString(), "0.1");
    EXPECT_EQ(FileText(232.8 / 6, '.').toStdString(), "38.8");
    EXPECT_EQ(FileText(9.600000000000001, ',').toStdString(), "9,6");
    EXPECT_EQ(FileText(-0.0, '.').toStdString(), "0");
    struct Case {
        double value;
        const char *text;
    };
    // The digits are counted after rounding, so 9.996 becomes "10.0" and not "10.00". Digits
    // before the decimal point are not replaced by zeros: 1234.6 gives "1235". Tiny values are
    // written without an exponent down to 1.5e-13, while 2e-20 already reads as zero and loses its
    // minus.
    const Case significant[] = {
        {0.35234, "0.352"}, {14.0625, "14.1"}, {9.996, "10.0"}, {-0.0012345, "-0.00123"}, {1234.6, "1235"}, {0, "0"}, {3.7e-33, "0"}, {-2e-20, "0"}, {1.5e-13, "0.000000000000150"},
    };
    for (const Case &c : significant)
        EXPECT_EQ(SignificantText(c.value, 3, '.').toStdString(), c.text) << c.value;
}

TEST(Quantity, HeadersAndTheUnitsOfSlopes)
{
    EXPECT_EQ(HeaderText({"U_y", "V"}).toStdString(), "U_y (V)");
    EXPECT_EQ(HeaderText({"n", ""}).toStdString(), "n");
    struct Case {
        const char *numerator, *denominator, *unit;
    };
    // Dividing by a reciprocal unit multiplies by what stands under its 1, so "mm" over "1/kV" is
    // "mm·kV". A compound denominator is put in brackets to keep the quotient unambiguous.
    const Case cases[] = {
        {"mm", "V", "mm/V"},
        {"mm", "A", "mm/A"},
        {"mm", "1/kV", "mm·kV"},
        {"mm", "1/√V", "mm·√V"},
        {"mm", "", "mm"},
        {"", "V", "1/V"},
        {"", "1/V", "V"},
        {"mm", "m/s", "mm/(m/s)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuotientUnit(QString::fromUtf8(c.numerator), QString::fromUtf8(c.denominator)).toStdString(), c.unit)
            << c.numerator << " / " << c.denominator;
}

TEST(PlotOf, PointsPartIntoSeriesByTheirValueAsTheTableShowsIt)
{
    const std::vector<Quantity> columns{{"U_A", "V", 0}, {"U_y", "V", 1}, {"y", "mm", 2}};
    // The prediction reads U_A from the row it is handed, which is how each series gets a line of
    // its own.
    XAxisChoice drive{ColumnQuantity(columns, 1, {0, 240}), [](double x, const MeasuredRow &row) { return x * 1000 / (6 * row[0]); }};
    drive.seriesColumn = 0;
    const MeasuringSetup setup{columns, {drive}, ColumnQuantity(columns, 2, {-40, 40})};
    // 2000.2 V shows as 2000 V: the same series.
    const std::vector<MeasuredRow> rows{{2000, 24, 2}, {4000, 24, 1}, {2000.2, 48, 4}, {4000, 96, 4}};
    const PlotData data = PlotOf(setup, drive, rows, {5000, 60, 2}, ',');
    ASSERT_EQ(data.series.size(), 3u);
    EXPECT_EQ(data.series[0].label, "U_A = 2000 V");
    EXPECT_EQ(data.series[0].points, (std::vector<QPointF>{{24, 2}, {48, 4}}));
    EXPECT_EQ(data.series[1].label, "U_A = 4000 V");
    EXPECT_EQ(data.series[1].points, (std::vector<QPointF>{{24, 1}, {96, 4}}));
    // The values now start a series of their own, no point in it yet, with its prediction.
    EXPECT_EQ(data.series[2].label, "U_A = 5000 V");
    EXPECT_TRUE(data.series[2].points.empty());
    // For x = 60 this is 60 * 1000 / (6 * 2000) = 5, and for the series at 5000 V it is 2.
    EXPECT_DOUBLE_EQ(data.series[0].predicted(60), 5);
    EXPECT_DOUBLE_EQ(data.series[2].predicted(60), 2);
    EXPECT_EQ(data.current, QPointF(60, 2));

    // Without a series column: one unnamed series, predicted for the values now.
    drive.seriesColumn.reset();
    const PlotData one = PlotOf(setup, drive, rows, {5000, 60, 2}, '.');
    ASSERT_EQ(one.series.size(), 1u);
    EXPECT_TRUE(one.series[0].label.isEmpty());
    EXPECT_EQ(one.series[0].points.size(), 4u);
    EXPECT_DOUBLE_EQ(one.series[0].predicted(60), 2);
    // Nothing now: the last point's values predict; nothing at all: only what needs no values.
    EXPECT_DOUBLE_EQ(PlotOf(setup, drive, rows, {}, '.').series[0].predicted(60), 2.5);
    // The last row holds 4000 V, which gives the 2.5 above. With no row either, a prediction that
    // needs U_A is NaN, while one that ignores the row still gives 60 / 2 = 30.
    EXPECT_TRUE(std::isnan(PlotOf(setup, drive, {}, {}, '.').series[0].predicted(60)));
    XAxisChoice curve{ColumnQuantity(columns, 1, {0, 240}), [](double x, const MeasuredRow &) { return x / 2; }};
    EXPECT_DOUBLE_EQ(PlotOf(setup, curve, {}, {}, '.').series[0].predicted(60), 30);
}
