/*
 * Renders plots to images and looks for exact colours at the places where the plot's own frame
 * puts the data, so no reference pictures are stored. Each picture test builds a PlotData, passes
 * it to Render for the image and its matching frame, and turns data values into pixel places with
 * frame.At before sampling. These tests are parameterised and run once for each colour scheme. The
 * remaining tests need no image: they check the contrasts within the colour table and the wording
 * and number format of the plot's description.
 */
#include "ColourBlobs.h"
#include "OriginFit.h"
#include "PlotColours.h"
#include "PlotDrawing.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Deflection against plate voltage, with a prediction a little off the points.
PlotData DeflectionPlot()
{
    PlotData data;
    data.x = {"U_y", "V"};
    data.y = {"y", "mm"};
    data.xRange = {0, 100};
    data.yRange = {-10, 10};
    // The series has an empty label, its points and its prediction. The point at -30 lies outside
    // xRange, so the frame has to reach further left than the range for its dot to appear.
    data.series = {{{}, {{20, 2.1}, {40, 4.0}, {80, -6.5}, {-30, -3}}, [](double x) { return 0.09 * x; }}};
    data.current = QPointF(60, 5);
    return data;
}

QRgb Colour(const SchemeColour &colour, ColourScheme scheme)
{
    // rgb() returns an opaque value with its alpha bits set, which is why the comparisons mask
    // both sides with 0xFFFFFF.
    return ToQColor(colour.In(scheme)).rgb();
}

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Whether a pixel of the colour lies within reach of the place.
bool ColourNear(const QImage &image, QPointF place, QRgb colour, int reach)
{
    // Searches a square of 2 * reach + 1 pixels a side: reach 0 tests one pixel, reach 1 tests
    // nine.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // toPoint rounds to the nearest whole pixel, so a place can be half a pixel off in
            // each direction even with reach 0.
            const QPoint at = place.toPoint() + QPoint(dx, dy);
            // The bounds come first because pixel() must not be asked for a place outside the
            // image. The colour has to match exactly, so a pixel blended at a line's soft edge
            // does not count.
            if (image.rect().contains(at) && (image.pixel(at) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    // A place wholly outside the image also ends here, so an expected absence proves something
    // only for places inside the picture.
    return false;
}

// The picture, and where its frame puts values.
struct Rendered {
    QImage image;
    PlotFrame frame;
};

Rendered Render(const PlotData &data, QSize size, ColourScheme scheme)
{
    // The frame is worked out separately from the image. Data, size and font have to be the ones
    // the drawing uses, or every expected place would shift against the pixels.
    return {PlotImage(data, size, scheme), PlotFrameFor(data, QSizeF(size), PlotPictureFont(size))};
}

class PlotPicture : public ::testing::TestWithParam<ColourScheme> {};

} // namespace

TEST_P(PlotPicture, DotsWhereThePointsAreAndARingWhereTheModelIsNow)
{
    const ColourScheme scheme = GetParam();
    const PlotData data = DeflectionPlot();
    // Two sizes show that dots and ring keep their places when the picture grows. Limits below
    // that depend on size are taken from the height.
    for (const QSize size : {QSize(480, 360), QSize(1600, 1200)}) {
        const auto [image, frame] = Render(data, size, scheme);
        ASSERT_EQ(image.size(), size);
        // The assertions stop the test here, since places from a frame that sticks out of the
        // picture would make the later failures meaningless.
        ASSERT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(frame.area)) << size.width();

        const std::vector<QPointF> dots = ColourBlobs(image, Colour(PlotColours().point, scheme));
        // Each point's dot, and one more in the legend below the area.
        ASSERT_EQ(dots.size(), data.series[0].points.size() + 1) << size.width();
        for (const QPointF &point : data.series[0].points) {
            const QPointF expected = frame.At(point);
            // The match allows less than one pixel between the blob's place and the mapped value,
            // and the order of the blobs does not matter.
            const bool found = std::any_of(dots.begin(), dots.end(), [&](QPointF dot) { return Distance(dot, expected) < 1.0; });
            EXPECT_TRUE(found) << size.width() << ": no dot at " << point.x() << ", " << point.y();
        }
        // Image y grows downwards, so a dot below the area has a y greater than bottom(). Exactly
        // one may be there, which makes the extra blob the legend's and not a misplaced point.
        EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [&](QPointF dot) { return dot.y() > frame.area.bottom(); }), 1);

        // The current point is a ring: its colour around the place, not on it.
        const QPointF now = frame.At(*data.current);
        const QRgb current = Colour(PlotColours().current, scheme);
        EXPECT_FALSE(ColourNear(image, now, current, 0)) << size.width();
        int around = 0;
        // Eight directions, 45 degrees apart, are each followed outwards from the centre. The
        // break counts a direction once however thick the ring is, so a closed ring gives exactly
        // 8.
        for (int degrees = 0; degrees < 360; degrees += 45) {
            const double radians = degrees * M_PI / 180;
            // Starts two pixels out to clear the centre and stays below a fortieth of the height:
            // 9 pixels at 360 high, 30 at 1200.
            for (double radius = 2; radius < size.height() / 40.0; radius += 0.5)
                if (ColourNear(image, now + radius * QPointF(std::cos(radians), std::sin(radians)), current, 0)) {
                    ++around;
                    break;
                }
        }
        EXPECT_EQ(around, 8) << size.width();

        // The background fills the corner.
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, Colour(PlotColours().background, scheme) & 0xFFFFFF);
    }
}

TEST_P(PlotPicture, TheFittedAndThePredictedLineRunWhereTheirSlopesSay)
{
    const ColourScheme scheme = GetParam();
    const PlotData data = DeflectionPlot();
    const auto [image, frame] = Render(data, QSize(800, 600), scheme);
    // The slope is Σxy / Σx² = -228 / 9300, about -0.025, because the point at 80, -6.5 outweighs
    // the others. The fit therefore falls while the prediction rises at 0.09, which keeps the two
    // lines apart.
    const double slope = *SlopeThroughOrigin(data.series[0].points);
    // -40 lies beyond the leftmost point at -30, so the fit has to run on across the frame and not
    // end at the last point.
    for (const double x : {-40.0, -15.0, 10.0, 30.0, 50.0, 70.0, 90.0}) {
        EXPECT_TRUE(ColourNear(image, frame.At({x, slope * x}), Colour(PlotColours().fit, scheme), 1)) << "fit at " << x;
        // Dashed: a dash within a dash's length along the line.
        bool dash = false;
        // A single sample could land in a gap between dashes. Sampling follows the line for up to
        // 8 units of x in steps of 0.5 and stops at the first hit.
        for (double along = 0; along < 8 && !dash; along += 0.5)
            dash = ColourNear(image, frame.At({x + along, 0.09 * (x + along)}), Colour(PlotColours().predicted, scheme), 1);
        EXPECT_TRUE(dash) << "prediction at " << x;
    }
    // Neither line runs through a place off both.
    EXPECT_FALSE(ColourNear(image, frame.At({50, 8}), Colour(PlotColours().fit, scheme), 2));
    // At x = 50 the prediction is at 4.5 and the fit near -1.2, so y = 8 is clear of both.
    EXPECT_FALSE(ColourNear(image, frame.At({50, 8}), Colour(PlotColours().predicted, scheme), 2));
}

// A step like an LCD cell's: the curve along its samples, its threshold marked, and no line
// through the origin anywhere in the picture.
TEST_P(PlotPicture, ACurveWithoutAFitShowsTheCurveAndTheMarkedThreshold)
{
    const ColourScheme scheme = GetParam();
    PlotData data;
    data.x = {"U", "V"};
    data.y = {"T", "%"};
    data.xRange = {0, 5};
    data.yRange = {0, 100};
    // The curve falls from about 95 at x = 1 through 50 at x = 2 to about 5 at x = 3, so a
    // straight line could not pass for it.
    data.series = {{{}, {{1, 99}, {2, 40}, {3, 5}}, [](double x) { return 100 / (1 + std::exp((x - 2) * 3)); }}};
    data.fitThroughOrigin = false;
    data.markedX = 1.5;
    const auto [image, frame] = Render(data, QSize(800, 600), scheme);
    const QRgb fit = Colour(PlotColours().fit, scheme);
    int fitPixels = 0;
    // Adds one for each matching pixel. Counting over the whole image also covers the legend,
    // which must not show a fit that is not drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            fitPixels += (image.pixel(x, y) & 0xFFFFFF) == (fit & 0xFFFFFF);
    EXPECT_EQ(fitPixels, 0);
    for (const double x : {0.5, 1.8, 2.2, 4.0}) {
        bool dash = false;
        // The steps are far smaller than in the straight-line test because the curve is steep: at
        // most 75 % per volt, so 0.005 V moves y by no more than 0.375 %.
        for (double along = 0; along < 0.05 && !dash; along += 0.005)
            dash = ColourNear(image, frame.At({x + along, data.series[0].predicted(x + along)}), Colour(PlotColours().predicted, scheme), 1);
        EXPECT_TRUE(dash) << "curve at " << x;
    }
    // The threshold's dotted line: ink somewhere along its height, where no grid line runs.
    const QRgb ink = Colour(PlotColours().ink, scheme);
    int inked = 0;
    // Samples y at 15, 25 and so on up to 95. Gaps between the dots may swallow some of the nine,
    // so five hits are enough.
    for (int tenth = 1; tenth < 10; ++tenth)
        inked += ColourNear(image, frame.At({1.5, tenth * 10.0 + 5}), ink, 2);
    EXPECT_GE(inked, 5);
    // A quarter of a volt to the left there must be no ink, which ties the hits above to markedX.
    EXPECT_FALSE(ColourNear(image, frame.At({1.25, 55}), ink, 2));
}

TEST_P(PlotPicture, TheAxesCrossAtZero)
{
    const ColourScheme scheme = GetParam();
    const PlotData data = DeflectionPlot();
    const auto [image, frame] = Render(data, QSize(800, 600), scheme);
    const QPointF origin = frame.At({0, 0});
    ASSERT_TRUE(frame.area.contains(origin));
    const QRgb ink = Colour(PlotColours().ink, scheme);
    // Along each axis the axis's ink at every tenth of its length, except where the lines
    // through the origin cross it.
    for (int tenth = 1; tenth < 10; ++tenth) {
        const double across = frame.area.left() + frame.area.width() * tenth / 10;
        const double down = frame.area.top() + frame.area.height() * tenth / 10;
        // Within 12 pixels of the origin the fitted and predicted lines may cover the axis, so
        // those samples are skipped.
        if (std::fabs(across - origin.x()) > 12)
            EXPECT_TRUE(ColourNear(image, QPointF(across, origin.y()), ink, 1)) << "x axis at " << across;
        if (std::fabs(down - origin.y()) > 12)
            EXPECT_TRUE(ColourNear(image, QPointF(origin.x(), down), ink, 1)) << "y axis at " << down;
    }
    // The ticks are readable steps whose places the frame maps linearly.
    EXPECT_EQ(frame.x.step, 20);
    // High x belongs at the right edge and low y at the bottom edge, as image y runs downwards.
    EXPECT_NEAR(frame.At({frame.x.high, 0}).x(), frame.area.right(), 1e-9);
    EXPECT_NEAR(frame.At({0, frame.y.low}).y(), frame.area.bottom(), 1e-9);
}

// Points taken at two anode voltages: each voltage's points, fit and prediction in its colour,
// the second voltage's line at half the slope.
PlotData TwoAnodeVoltages()
{
    // Keeps the axes and ranges of the single-series plot. The points reach 13.1 while yRange ends
    // at 10, so the frame has to grow upwards as well.
    PlotData data = DeflectionPlot();
    data.series = {{"U_A = 2000 V", {{20, 3.2}, {50, 8.6}, {80, 13.1}}, [](double x) { return x / 6; }},
                   {"U_A = 4000 V", {{30, 2.7}, {60, 4.8}, {90, 7.7}}, [](double x) { return x / 12; }}};
    data.current = QPointF(90, 7.5);
    return data;
}

TEST_P(PlotPicture, EachSeriesHasItsColourAndItsOwnFittedAndPredictedLine)
{
    const ColourScheme scheme = GetParam();
    const PlotData data = TwoAnodeVoltages();
    const auto [image, frame] = Render(data, QSize(800, 600), scheme);
    for (size_t index = 0; index < data.series.size(); ++index) {
        const PlotSeries &series = data.series[index];
        const QRgb colour = Colour(SeriesColour(index), scheme);
        // 1 - index swaps 0 and 1 and works only for exactly two series; a third would need
        // another way to choose the other colour.
        const QRgb other = Colour(SeriesColour(1 - index), scheme);
        for (const QPointF &point : series.points)
            EXPECT_TRUE(ColourNear(image, frame.At(point), colour, 0)) << series.label.toStdString() << " at " << point.x();
        const double slope = *SlopeThroughOrigin(series.points);
        for (const double x : {15.0, 45.0, 75.0}) {
            EXPECT_TRUE(ColourNear(image, frame.At({x, slope * x}), colour, 1)) << series.label.toStdString() << " fit at " << x;
            // The other series' colour must be absent: at x = 45 the fits lie near 7.5 and 3.8, so
            // swapped colours would show up here.
            EXPECT_FALSE(ColourNear(image, frame.At({x, slope * x}), other, 1)) << series.label.toStdString() << " fit at " << x;
            bool dash = false;
            for (double along = 0; along < 8 && !dash; along += 0.5)
                dash = ColourNear(image, frame.At({x + along, series.predicted(x + along)}), colour, 1);
            EXPECT_TRUE(dash) << series.label.toStdString() << " prediction at " << x;
        }
    }
    // No point in the single series' colours but the first series' own, which shares the point colour.
    EXPECT_FALSE(ColourNear(image, frame.At({45, 45.0 / 6}), Colour(PlotColours().predicted, scheme), 3));
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, PlotPicture, ::testing::Values(ColourScheme::Normal, ColourScheme::Projector));

TEST(PlotColours, InksStandOutFromTheBackgroundAndFromEachOther)
{
    for (const ColourScheme scheme : {ColourScheme::Normal, ColourScheme::Projector}) {
        const PlotColourTable &table = PlotColours();
        const SceneColour &background = table.background.In(scheme);
        EXPECT_GE(ContrastRatio(table.ink.In(scheme), background), 7.0);
        std::vector<const SchemeColour *> marks = {&table.point, &table.current, &table.predicted, &table.fit};
        // The loop variable has to be a reference, since marks keeps its address and the
        // comparisons below tell entries apart by address, not by colour.
        for (const SchemeColour &series : table.series)
            marks.push_back(&series);
        for (const SchemeColour *mark : marks) {
            EXPECT_GE(ContrastRatio(mark->In(scheme), background), 3.0);
            for (const SchemeColour *other : marks)
                // The first series draws in the point's colour, the second in the fit's.
                if (other != mark && !(mark == &table.series[0] && other == &table.point) &&
                    !(mark == &table.point && other == &table.series[0]) && !(mark == &table.series[1] && other == &table.fit) &&
                    !(mark == &table.fit && other == &table.series[1]))
                    EXPECT_NE(mark->In(scheme), other->In(scheme));
        }
        // The grid stays behind.
        EXPECT_LT(ContrastRatio(table.grid.In(scheme), background), 3.0);
    }
}

TEST(PlotDescription, QuantitiesPointsSlopeAndTheCurrentPoint)
{
    PlotData data = DeflectionPlot();
    // These points lie exactly on y = 0.35 x. The text gives three significant digits, hence
    // 0.350, 60.0 and 5.00.
    data.series[0].points = {{10, 3.5}, {20, 7}, {40, 14}};
    EXPECT_EQ(PlotDescription(data).toStdString(),
              "Plot of y (mm) against U_y (V), points: 3, fitted line through the origin with slope 0.350 mm/V, "
              "now at U_y 60.0 V, y 5.00 mm");
    // Without points there is no slope, and without a current point no place to name, so both
    // clauses drop out of the sentence.
    data.series[0].points.clear();
    data.current.reset();
    EXPECT_EQ(PlotDescription(data).toStdString(), "Plot of y (mm) against U_y (V), points: 0");
    // One point is enough for a slope: 0.5 / 1 gives 0,500. The unit mm per 1/kV is written as
    // mm·kV.
    data.series[0].points = {{1, 0.5}};
    data.decimalPoint = ',';
    data.x = {"1/U_A", "1/kV"};
    EXPECT_EQ(FittedSlopeText(data, data.series[0]).toStdString(), "0,500 mm·kV");
}

TEST(PlotDescription, EachSeriesWithItsPointsAndSlope)
{
    PlotData data = TwoAnodeVoltages();
    // A series without points keeps its label and a count of 0 but gets no slope, even though it
    // has a prediction.
    data.series.push_back({"U_A = 5000 V", {}, [](double x) { return x / 15; }});
    // The leading count is the sum over the series, 3 + 3 + 0. The slopes are 1542 / 9300 = 0.1658
    // and 1062 / 12600 = 0.08429, each rounded to three significant digits.
    EXPECT_EQ(PlotDescription(data).toStdString(),
              "Plot of y (mm) against U_y (V), points: 6; U_A = 2000 V, points: 3, fitted line through the origin with slope "
              "0.166 mm/V; U_A = 4000 V, points: 3, fitted line through the origin with slope 0.0843 mm/V; U_A = 5000 V, "
              "points: 0; now at U_y 90.0 V, y 7.50 mm");
}
