/*
 * Paints a plot with its axes, lines, marks and legend, and also puts it into words. The layout
 * comes first: the legend's rows set the bottom margin, the y labels the left one, and what
 * remains is the area onto which PlotFrame::At maps values. DrawPlot then paints in layers,
 * background, axes, lines, marks, legend, through a shared Drawing that holds the frame, the
 * colours and the sizes. Sizes follow the font's height, so a widget and a saved picture can share
 * the code.
 */
#include "PlotDrawing.h"

#include "NumberText.h"
#include "OriginFit.h"
#include "PlotColours.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// A range that only ever grows. NaN and infinite values are passed over, as one of them would
// leave the axis without usable ends.
struct Extent {
    double low;
    double high;

    void Include(double value)
    {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
};

// The shown range widened to every point and the current one, along one coordinate.
Extent Covering(ShownRange range, const PlotData &data, double (QPointF::*coordinate)() const)
{
    // Starts from the range to show at least, so few points do not shrink the axis: 0 to 10 with a
    // point at 12 gives 0 to 12. The member pointer lets one function serve both x and y.
    Extent extent{range.low, range.high};
    for (const PlotSeries &series : data.series)
        for (const QPointF &point : series.points)
            extent.Include((point.*coordinate)());
    if (data.current)
        extent.Include(((*data.current).*coordinate)());
    return extent;
}

int StepsFitting(double length, double room)
{
    // The fraction is cut off: 400 pixels with 44 for a step give 9. At least one step remains in
    // a tiny area, and at most ten in a large one.
    return std::clamp(static_cast<int>(length / room), 1, 10);
}

QString LegendFitText(const PlotData &data)
{
    // LegendFor measures this text and DrawLegend paints it, so both must get it from here for the
    // column to fit.
    const QString slope = data.series.empty() ? QString() : FittedSlopeText(data, data.series.front());
    return slope.isEmpty() ? QCoreApplication::translate("Plot", "fit through 0") : QCoreApplication::translate("Plot", "fit through 0: %1").arg(slope);
}

// A named series' entry: its name and, once it has a fit, the slope.
QString LegendSeriesText(const PlotData &data, const PlotSeries &series)
{
    // A series without points has no slope, and then shows its name alone.
    const QString slope = FittedSlopeText(data, series);
    return slope.isEmpty() ? series.label : QCoreApplication::translate("Plot", "%1: %2").arg(series.label, slope);
}

bool AnyPredicted(const PlotData &data)
{
    return std::any_of(data.series.begin(), data.series.end(), [](const PlotSeries &series) { return bool(series.predicted); });
}

// Where the legend's entries go under the x axis's name: "measured" and "now" on the first
// row, "predicted" and the fit on the second, in two columns; the fit on a row of its own when
// the picture is too narrow for it beside "predicted". Named series: "now" and "predicted"
// on the first row, then a row for each series with its mark, line and slope.
struct Legend {
    double left;
    double secondColumn;
    // Decides the bottom margin, and so how much height is left for the plot area.
    int rows;
    bool fitBelow;
};

// Called for the layout and again for the drawing; with the same data, font and width both get the
// same rows, which keeps the legend inside the margin made for it.
Legend LegendFor(const PlotData &data, const QFontMetricsF &metrics, double width)
{
    const double line = metrics.height();
    const double left = line * 0.5;
    const bool predicted = AnyPredicted(data);
    const QString firstEntry = data.Grouped() ? QCoreApplication::translate("Plot", "now") : QCoreApplication::translate("Plot", "measured");
    const double firstColumn = std::max(metrics.horizontalAdvance(firstEntry),
                                        predicted && !data.Grouped() ? metrics.horizontalAdvance(QCoreApplication::translate("Plot", "predicted")) : 0.0);
    // An entry's text starts 1.5 lines from its left edge, so 2.5 lines leave a gap of one line
    // after the wider word. With a line of 20 and a word of 60: 10 + 50 + 60 = 120, while the word
    // ends at 100.
    const double secondColumn = left + line * 2.5 + firstColumn;
    if (data.Grouped())
        return {left, secondColumn, 1 + static_cast<int>(data.series.size()), false};
    // The fit's text would start 1.5 lines into the second column. With that column at 120, a line
    // of 20 and a text of 160 it ends at 310, so in a picture 300 wide it moves to a row of its
    // own.
    const bool fitBelow = predicted && data.fitThroughOrigin && secondColumn + line * 1.5 + metrics.horizontalAdvance(LegendFitText(data)) > width;
    // Three rows when the fit moves down, two when there is a prediction or a fit, else the one
    // with the measured points.
    return {left, secondColumn, fitBelow ? 3 : (predicted || data.fitThroughOrigin ? 2 : 1), fitBelow};
}

// The line's height and the gaps around the area, in the font's measure.
struct Margins {
    double line;
    double top;
    double bottom;
    double right;
};

Margins MarginsFor(const QFontMetricsF &metrics, const Legend &legend)
{
    // Bound to the row positions in DrawLegend: the last row ends 2.5 + 1.1 * rows lines below the
    // area, so the 2.7 here leaves 0.2 of a line under it. Change both together.
    const double line = metrics.height();
    // Above: the y axis's name. Below: tick labels, the x axis's name, the legend's rows.
    return {line, line * 1.6, line * (2.7 + 1.1 * legend.rows), line * 1.2};
}

void DrawDot(QPainter &painter, QPointF centre, double radius)
{
    painter.drawEllipse(centre, radius, radius);
}

// The mark of a named series, so that series part by shape as well as by colour: a dot, a
// square, a triangle, a diamond, in turn.
void DrawMark(QPainter &painter, QPointF centre, double radius, size_t series)
{
    // The corners are scaled so that the shapes look about as large as the dot, which takes the
    // plain radius.
    const double r = radius * 1.1;
    // Four marks against six colours: series 6 has the first colour again but a triangle instead
    // of a dot, and a pair of mark and colour first comes back at series 12.
    switch (series % 4) {
    case 0: DrawDot(painter, centre, radius); break;
    case 1: painter.drawRect(QRectF(centre - QPointF(r * 0.9, r * 0.9), centre + QPointF(r * 0.9, r * 0.9))); break;
    case 2:
        // The painter's y grows downwards, so the negative offset is the tip at the top.
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -r * 1.2), centre + QPointF(r * 1.1, r * 0.8), centre + QPointF(-r * 1.1, r * 0.8)}));
        break;
    default:
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -r * 1.25), centre + QPointF(r * 1.25, 0), centre + QPointF(0, r * 1.25),
                                       centre + QPointF(-r * 1.25, 0)}));
    }
}

// A sample of the mark at the left of the entry's text.
void DrawLegendEntry(QPainter &painter, QPointF at, double line, const QString &text,
                     const std::function<void(QPointF sample)> &drawSample, const QColor &ink)
{
    // The sample sits 0.6 of a line in, so a line sample reaching 0.6 to both sides ends at 1.2,
    // short of the text at 1.5.
    drawSample(QPointF(at.x() + line * 0.6, at.y() + line / 2));
    // Set after the sample, which leaves its own pen behind, or no pen at all after a mark.
    painter.setPen(ink);
    // The box is a line wider than the text, so that rounding in the measured width does not cut
    // the last letter.
    painter.drawText(QRectF(at.x() + line * 1.5, at.y(), painter.fontMetrics().horizontalAdvance(text) + line, line),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

QPointF PlotFrame::At(QPointF value) const
{
    // Both axes must have a high above their low, or this divides by zero.
    const double u = (value.x() - x.low) / (x.high - x.low);
    const double v = (value.y() - y.low) / (y.high - y.low);
    // Measured up from the bottom, since the painter's y grows downwards. With an area from 50,
    // 200 wide, and an axis from 0 to 10, x = 2.5 lands at 100. Values off the axis land outside
    // the area; nothing is clamped here.
    return {area.left() + u * area.width(), area.bottom() - v * area.height()};
}

// The order matters: the legend gives the height, the height the y axis, that axis's labels the
// left margin, the margin the width, and the width the x axis.
PlotFrame PlotFrameFor(const PlotData &data, QSizeF size, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const Margins margins = MarginsFor(metrics, LegendFor(data, metrics, size.width()));
    PlotFrame frame;
    // A widget can be smaller than the margins; at least one pixel keeps the area from turning
    // inside out.
    const double height = std::max(size.height() - margins.top - margins.bottom, 1.0);
    const Extent y = Covering(data.yRange, data, &QPointF::y);
    // A step takes at least 2.2 lines, so tick labels do not crowd: with a line of 20, a height of
    // 300 gives room for 6 steps.
    frame.y = ReadableAxis(y.low, y.high, StepsFitting(height, margins.line * 2.2));
    double labels = 0;
    // The widest label counts, which need not be the highest value's, as a minus sign takes room
    // too.
    for (const double tick : TickValues(frame.y))
        labels = std::max(labels, metrics.horizontalAdvance(TickLabel(tick, frame.y, data.decimalPoint)));
    const double left = labels + margins.line * 0.9;
    const double width = std::max(size.width() - left - margins.right, 1.0);
    const Extent x = Covering(data.xRange, data, &QPointF::x);
    // The labels stand side by side here, so the room for a step is a long number's width and a
    // line's gap.
    frame.x = ReadableAxis(x.low, x.high, StepsFitting(width, metrics.horizontalAdvance(QStringLiteral("-0000.0")) + margins.line));
    frame.area = QRectF(left, margins.top, width, height);
    return frame;
}

namespace {

// What each part of a drawing needs: where values land, the colours, and the sizes of lines
// and dots, which follow the font.
struct Drawing {
    // The members are initialised in the order declared below, and later ones are worked out from
    // metrics and line, so that order must be kept. The painter and the data are held by reference
    // and must outlive this object.
    Drawing(QPainter &painter, QSizeF size, const PlotData &data, ColourScheme colours, const QFont &font)
        : painter(painter), size(size), data(data), colours(colours), metrics(font),
          frame(PlotFrameFor(data, size, font)), line(metrics.height()), stroke(std::max(1.0, line / 9)),
          radius(std::max(3.0, line * 0.33))
    {
    }

    // The member pointer names the table's entry, and In picks its colour for the scheme.
    QColor Colour(SchemeColour PlotColourTable::*which) const { return ToQColor((PlotColours().*which).In(colours)); }
    // A named series draws its points and lines in its own colour, the only series in the table's.
    QColor PointColour(size_t series) const
    {
        return data.Grouped() ? ToQColor(SeriesColour(series).In(colours)) : Colour(&PlotColourTable::point);
    }
    QPen FitPen(size_t series) const
    {
        // Thinner for a named series, because the fit then lies on its own prediction's wider
        // dashes in the same colour: with a stroke of 2, 2.4 on 6.
        return data.Grouped() ? QPen(PointColour(series), stroke * 1.2) : QPen(Colour(&PlotColourTable::fit), stroke * 1.6);
    }
    QPen PredictedPen(size_t series) const
    {
        return data.Grouped() ? QPen(PointColour(series), stroke * 3, Qt::DashLine)
                              : QPen(Colour(&PlotColourTable::predicted), stroke * 1.6, Qt::DashLine);
    }
    QPen RingPen() const { return QPen(Colour(&PlotColourTable::current), stroke * 2); }

    QPainter &painter;
    QSizeF size;
    const PlotData &data;
    ColourScheme colours;
    QFontMetricsF metrics;
    PlotFrame frame;
    double line;
    double stroke;
    double radius;
};

// The grid at the ticks, their labels, the axes through zero where zero is shown (else along the
// area's edge) and their quantities.
void DrawAxes(const Drawing &d)
{
    QPainter &painter = d.painter;
    const PlotFrame &frame = d.frame;
    const QRectF &area = frame.area;
    const double line = d.line;
    // The grid goes first, so that the labels and the axes are painted over it.
    painter.setPen(QPen(d.Colour(&PlotColourTable::grid), d.stroke * 0.7));
    // Only the x of the mapped point is used, so the 0 for y may lie outside the y axis.
    for (const double tick : TickValues(frame.x))
        painter.drawLine(QPointF(frame.At({tick, 0}).x(), area.top()), QPointF(frame.At({tick, 0}).x(), area.bottom()));
    for (const double tick : TickValues(frame.y))
        painter.drawLine(QPointF(area.left(), frame.At({0, tick}).y()), QPointF(area.right(), frame.At({0, tick}).y()));
    const QColor ink = d.Colour(&PlotColourTable::ink);
    painter.setPen(ink);
    for (const double tick : TickValues(frame.x)) {
        const double at = frame.At({tick, 0}).x();
        // Six lines wide and centred on the tick, so the text has room to both sides even at the
        // area's edges.
        painter.drawText(QRectF(at - line * 3, area.bottom() + line * 0.2, line * 6, line), Qt::AlignHCenter | Qt::AlignTop,
                         TickLabel(tick, frame.x, d.data.decimalPoint));
    }
    for (const double tick : TickValues(frame.y)) {
        const double at = frame.At({0, tick}).y();
        // Ends 0.4 of a line before the area; the left margin is 0.9 wider than the widest label,
        // so half a line stays free at the picture's edge.
        painter.drawText(QRectF(0, at - line / 2, area.left() - line * 0.4, line), Qt::AlignRight | Qt::AlignVCenter,
                         TickLabel(tick, frame.y, d.data.decimalPoint));
    }
    painter.setPen(QPen(ink, d.stroke * 1.3));
    // For a y axis from -2 to 8 the line runs through zero; from 3 to 8 zero is not shown, and it
    // runs along the bottom.
    const double xAxis = frame.y.low <= 0 && frame.y.high >= 0 ? frame.At({0, 0}).y() : area.bottom();
    const double yAxis = frame.x.low <= 0 && frame.x.high >= 0 ? frame.At({0, 0}).x() : area.left();
    painter.drawLine(QPointF(area.left(), xAxis), QPointF(area.right(), xAxis));
    painter.drawLine(QPointF(yAxis, area.top()), QPointF(yAxis, area.bottom()));
    painter.drawText(QRectF(area.left(), 0, d.size.width() - area.left(), area.top()), Qt::AlignLeft | Qt::AlignVCenter,
                     HeaderText(d.data.y));
    // Between the tick labels, which end 1.2 lines below the area, and the legend, which starts at
    // 2.6.
    painter.drawText(QRectF(0, area.bottom() + line * 1.3, area.right(), line), Qt::AlignRight | Qt::AlignVCenter,
                     HeaderText(d.data.x));
}

// A series' fitted line and its prediction's dashes, both showing where they agree: the
// prediction over the fit, or, in a series' own colour, under it and wider.
void DrawFit(const Drawing &d, const PlotSeries &series, size_t index)
{
    const PlotFrame &frame = d.frame;
    // The fit uses the recorded points; the current one has no part in it until it is recorded.
    if (const std::optional<double> slope = d.data.fitThroughOrigin ? SlopeThroughOrigin(series.points) : std::nullopt) {
        d.painter.setPen(d.FitPen(index));
        // Drawn across the whole x axis, not just between the points. A steep line leaves the
        // area, and the clip in DrawLines cuts it.
        d.painter.drawLine(frame.At({frame.x.low, *slope * frame.x.low}), frame.At({frame.x.high, *slope * frame.x.high}));
    }
}

void DrawPrediction(const Drawing &d, const PlotSeries &series, size_t index)
{
    if (!series.predicted)
        return;
    const PlotFrame &frame = d.frame;
    QPainterPath path;
    // 64 steps make 65 samples, both ends of the axis included: from 0 to 10, sample 16 is x =
    // 2.5.
    constexpr int Samples = 64;
    bool drawing = false;
    for (int sample = 0; sample <= Samples; ++sample) {
        const double x = frame.x.low + (frame.x.high - frame.x.low) * sample / Samples;
        const double y = series.predicted(x);
        // A NaN or infinite value ends the stroke, and the next finite sample starts a new one, so
        // the curve has a gap there instead of a line across it.
        if (!std::isfinite(y)) {
            drawing = false;
            continue;
        }
        const QPointF at = frame.At({x, y});
        drawing ? path.lineTo(at) : path.moveTo(at);
        drawing = true;
    }
    d.painter.setPen(d.PredictedPen(index));
    // drawPath also fills with the painter's brush, so the predictions must be drawn before
    // DrawMarks sets one.
    d.painter.drawPath(path);
}

void DrawLines(const Drawing &d, const PlotSeries &series, size_t index)
{
    // What is drawn last lies on top. Named series get their wide dashes first and the thin fit
    // over them; a single series gets the solid fit first and the dashes over it.
    if (d.data.Grouped()) {
        DrawPrediction(d, series, index);
        DrawFit(d, series, index);
    } else {
        DrawFit(d, series, index);
        DrawPrediction(d, series, index);
    }
}

// The marked value and every series' lines, within the area.
void DrawLines(const Drawing &d)
{
    QPainter &painter = d.painter;
    const PlotFrame &frame = d.frame;
    painter.save();
    // Fits and predictions can run far beyond the axes and would cross the labels and the legend
    // without the clip.
    painter.setClipRect(frame.area);
    if (d.data.markedX) {
        const double at = frame.At({*d.data.markedX, 0}).x();
        painter.setPen(QPen(d.Colour(&PlotColourTable::ink), d.stroke, Qt::DotLine));
        painter.drawLine(QPointF(at, frame.area.top()), QPointF(at, frame.area.bottom()));
        painter.drawText(QRectF(at + d.line * 0.3, frame.area.top(), frame.area.right() - at, d.line), Qt::AlignLeft | Qt::AlignTop,
                         d.data.markedXLabel);
    }
    for (size_t index = 0; index < d.data.series.size(); ++index)
        DrawLines(d, d.data.series[index], index);
    // Lifts the clip before the marks, so that one on the area's edge is drawn whole, and lets the
    // legend paint below the area.
    painter.restore();
}

bool Finite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

void DrawRing(const Drawing &d, QPointF centre)
{
    // The ring is hollow, so a point recorded at the same place shows through. The brush must be
    // cleared here, because DrawMarks and the legend's samples leave theirs set.
    d.painter.setPen(d.RingPen());
    d.painter.setBrush(Qt::NoBrush);
    DrawDot(d.painter, centre, d.radius * 1.5);
}

// The recorded points as marks and the point now as a ring, over the lines.
void DrawMarks(const Drawing &d)
{
    QPainter &painter = d.painter;
    // Marks are filled shapes without an outline; the pen left from the lines would give them one.
    painter.setPen(Qt::NoPen);
    for (size_t index = 0; index < d.data.series.size(); ++index) {
        painter.setBrush(d.PointColour(index));
        // A point with an empty cell has no place on the plot and is skipped, though it still
        // counts as recorded. Without named series the mark is the dot.
        for (const QPointF &point : d.data.series[index].points)
            if (Finite(point))
                DrawMark(painter, d.frame.At(point), d.radius, d.data.Grouped() ? index : 0);
    }
    // Last, so that the ring lies over the recorded marks.
    if (d.data.current && Finite(*d.data.current))
        DrawRing(d, d.frame.At(*d.data.current));
}

void DrawLegend(const Drawing &d)
{
    QPainter &painter = d.painter;
    const double line = d.line;
    const QColor ink = d.Colour(&PlotColourTable::ink);
    const Legend legend = LegendFor(d.data, d.metrics, d.size.width());
    // The top of a row: the first starts 2.6 lines below the area, and the next 1.1 further.
    // MarginsFor reserves the matching height.
    const auto row = [&](int index) { return d.frame.area.bottom() + line * (2.6 + 1.1 * index); };
    const auto sampleLine = [&](const QPen &pen) {
        // Pen and line width are copied into the returned function, as it outlives this call's
        // arguments; the painter is shared and lives on.
        return [&painter, pen, line](QPointF sample) {
            painter.setPen(pen);
            painter.drawLine(sample - QPointF(line * 0.6, 0), sample + QPointF(line * 0.6, 0));
        };
    };
    const QString now = QCoreApplication::translate("Plot", "now");
    const QString predicted = QCoreApplication::translate("Plot", "predicted");
    // A worksheet on paper has no point now.
    const bool current = d.data.current.has_value();
    if (d.data.Grouped()) {
        if (current)
            DrawLegendEntry(painter, QPointF(legend.left, row(0)), line, now, [&](QPointF sample) { DrawRing(d, sample); }, ink);
        // Takes the left place when there is no current point, so that no gap is left. Its sample
        // is in the ink colour, as the dashes stand for all series, whose colours differ.
        if (AnyPredicted(d.data))
            DrawLegendEntry(painter, QPointF(current ? legend.secondColumn : legend.left, row(0)), line, predicted,
                            sampleLine(QPen(ink, d.stroke * 1.6, Qt::DashLine)), ink);
        for (size_t index = 0; index < d.data.series.size(); ++index)
            DrawLegendEntry(painter, QPointF(legend.left, row(1 + static_cast<int>(index))), line,
                            LegendSeriesText(d.data, d.data.series[index]), [&](QPointF sample) {
                                // The line first and the mark over it, as in the plot itself.
                                sampleLine(d.FitPen(index))(sample);
                                painter.setPen(Qt::NoPen);
                                painter.setBrush(d.PointColour(index));
                                DrawMark(painter, sample, d.radius, index);
                            }, ink);
        return;
    }
    DrawLegendEntry(painter, QPointF(legend.left, row(0)), line, QCoreApplication::translate("Plot", "measured"), [&](QPointF sample) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(d.PointColour(0));
        DrawDot(painter, sample, d.radius);
    }, ink);
    if (current)
        DrawLegendEntry(painter, QPointF(legend.secondColumn, row(0)), line, now, [&](QPointF sample) { DrawRing(d, sample); }, ink);
    const bool anyPredicted = AnyPredicted(d.data);
    if (anyPredicted)
        DrawLegendEntry(painter, QPointF(legend.left, row(1)), line, predicted, sampleLine(d.PredictedPen(0)), ink);
    if (!d.data.fitThroughOrigin)
        return;
    // Without a prediction the fit takes the second row's left place; beside one it goes to the
    // second column, or to a third row if LegendFor found the width too small.
    const QPointF fitAt = !anyPredicted     ? QPointF(legend.left, row(1))
                          : legend.fitBelow ? QPointF(legend.left, row(2))
                                            : QPointF(legend.secondColumn, row(1));
    DrawLegendEntry(painter, fitAt, line, LegendFitText(d.data), sampleLine(d.FitPen(0)), ink);
}

} // namespace

void DrawPlot(QPainter &painter, QSizeF size, const PlotData &data, ColourScheme colours, const QFont &font)
{
    // Hands the painter back with the font, pen, brush and hints it came with.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must be the font the layout measures with, since the legend asks the painter for text widths
    // while the frame comes from the font passed in.
    painter.setFont(font);
    const Drawing drawing(painter, size, data, colours, font);
    painter.fillRect(QRectF(QPointF(0, 0), size), drawing.Colour(&PlotColourTable::background));
    DrawAxes(drawing);
    DrawLines(drawing);
    DrawMarks(drawing);
    DrawLegend(drawing);
    painter.restore();
}

QImage PlotImage(const PlotData &data, QSize size, ColourScheme colours)
{
    // A new image's pixels are undefined; DrawPlot's background fill covers the whole size before
    // anything else is painted.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawPlot(painter, QSizeF(size), data, colours, PlotPictureFont(size));
    return image;
}

QFont PlotPictureFont(QSize size)
{
    QFont font;
    // A thirtieth of the shorter side, so the words grow with the picture: 1280 by 720 gives 24
    // pixels. Below 300 the minimum of 10 holds, to stay readable.
    font.setPixelSize(std::max(10, std::min(size.width(), size.height()) / 30));
    return font;
}

// An empty text stands for both cases without a slope, a plot that has no fit and a series with no
// point that could give one; callers leave the slope out on it.
QString FittedSlopeText(const PlotData &data, const PlotSeries &series)
{
    const std::optional<double> slope = data.fitThroughOrigin ? SlopeThroughOrigin(series.points) : std::nullopt;
    if (!slope)
        return QString();
    const QString unit = QuotientUnit(data.y.unit, data.x.unit);
    // Three significant digits: a slope of 0.35234 reads 0.352.
    const QString number = SignificantText(*slope, 3, data.decimalPoint);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// Tells in one line what the picture shows, in the order heading, series with their fits, marked
// value, current point. Parts that do not apply are left out along with their separators.
QString PlotDescription(const PlotData &data)
{
    QString text = QCoreApplication::translate("Plot", "Plot of %1 against %2, points: %3")
                       .arg(HeaderText(data.y), HeaderText(data.x), QString::number(data.PointCount()));
    // Brings its own leading comma, so that it can be appended without a test: with no slope it
    // adds nothing.
    const auto fitted = [&](const PlotSeries &series) {
        const QString slope = FittedSlopeText(data, series);
        return slope.isEmpty() ? QString() : QCoreApplication::translate("Plot", ", fitted line through the origin with slope %1").arg(slope);
    };
    // Named series are parted by semicolons, and so is what follows them.
    const QString separator = data.Grouped() ? QStringLiteral("; ") : QStringLiteral(", ");
    if (data.Grouped()) {
        for (const PlotSeries &series : data.series)
            text += separator + QCoreApplication::translate("Plot", "%1, points: %2").arg(series.label, QString::number(series.points.size())) +
                    fitted(series);
    } else if (!data.series.empty()) {
        // The only series has no name, and the heading has already given its points, so just the
        // slope is added.
        text += fitted(data.series.front());
    }
    // Symbol, number and unit; a quantity without a unit gets no trailing space.
    const auto value = [&](const Quantity &quantity, double v) {
        return quantity.symbol + QLatin1Char(' ') + SignificantText(v, 3, data.decimalPoint) +
               (quantity.unit.isEmpty() ? QString() : QLatin1Char(' ') + quantity.unit);
    };
    if (data.markedX)
        text += separator + QCoreApplication::translate("Plot", "%1 marked at %2").arg(data.markedXLabel, value(data.x, *data.markedX));
    if (data.current)
        text += separator + QCoreApplication::translate("Plot", "now at %1, %2").arg(value(data.x, data.current->x()), value(data.y, data.current->y()));
    return text;
}
