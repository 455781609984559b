/*
 * Draws the gas voltage of a written and an unwritten cell over one subfield. SubfieldVoltage
 * computes both curves as lists of steps; paintEvent maps microseconds and volts to pixels and
 * joins the steps into one path per cell. Nothing is cached between paints, so the curves and
 * their labels follow the current size, font, palette and language. Describe puts the same facts
 * into words for assistive technology and has to run again when the language changes.
 */
#include "SubfieldVoltageView.h"

#include "PlasmaSubfields.h"
#include "ReadoutColumn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int SustainCyclesShown = 4;
// The voltage at the plot's upper and lower edge, with 0 V in the middle; larger values would be
// drawn outside the plot.
constexpr double VoltsShown = 300;
// Both read on white and on the panel's grey, and apart from each other without colour: one
// line is solid, the other dashed.
const QColor WrittenInk(176, 32, 32);
const QColor UnwrittenInk(32, 80, 176);

// The full width of the time axis in microseconds. It has to cover the same number of cycles as
// paintEvent requests from SubfieldVoltage, so both use SustainCyclesShown.
double TimeShown()
{
    return ScanSlotUs + SustainCyclesShown * SustainCycleUs;
}

// Looks up text marked with QT_TRANSLATE_NOOP. The context here must equal the one in those marks,
// or the lookup finds no translation and returns the source text.
QString Translated(const char *source)
{
    return QCoreApplication::translate("SubfieldVoltageView", source);
}

} // namespace

SubfieldVoltageView::SubfieldVoltageView(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(190);
    Describe();
}

QSize SubfieldVoltageView::sizeHint() const
{
    return {200, 210};
}

void SubfieldVoltageView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Describe();
    QWidget::changeEvent(event);
}

// The numbers come from the constants the simulation uses and are formatted in the shown locale,
// so the description keeps up with both.
void SubfieldVoltageView::Describe()
{
    const QLocale locale = ShownLocale();
    setAccessibleName(Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "Voltage across the cell during one subfield")));
    setAccessibleDescription(
        Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "Firing voltage %1 volts. Sustain pulses of %2 volts alone stay below it: a cell not written "
                   "does not fire. Scan and data pulse together fire a written cell; its wall charge then adds "
                   "%3 volts to every sustain pulse, %4 volts in all, so it fires on each."))
            .arg(locale.toString(FiringVoltage, 'f', 0), locale.toString(SustainVoltage, 'f', 0),
                 locale.toString(WallVoltageAfterDischarge, 'f', 0),
                 locale.toString(SustainVoltage + WallVoltageAfterDischarge, 'f', 0)));
    // The painted labels are translated during painting, so a change of language needs a repaint
    // too.
    update();
}

void SubfieldVoltageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    // The longest axis label, with its minus sign, sets the left margin.
    const QString widest = QStringLiteral("-%1 V").arg(FiringVoltage);
    const double left = metrics.horizontalAdvance(widest) + 6;
    // Leaves two text lines above for the legend and the firing voltage key, and one below for the
    // phase names. With a text height of 16 and a widget height of 210, the plot runs from 36 to
    // 190 and the names from 192 to 208.
    const QRectF plot(left, 2 * textHeight + 4, width() - left - 4, height() - 3 * textHeight - 8);
    const auto x = [&](double us) { return plot.left() + us / TimeShown() * plot.width(); };
    // Screen y grows downwards, so volts are subtracted: 300 V lands on the top edge, 150 V
    // halfway between it and the zero line.
    const auto y = [&](double volts) { return plot.center().y() - volts / VoltsShown * plot.height() / 2; };
    const QColor ink = palette().color(QPalette::WindowText);

    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(WrittenInk);
    painter.drawText(QRectF(0, 0, width() / 2.0, textHeight), Qt::AlignLeft, Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "written")));
    painter.setPen(UnwrittenInk);
    painter.drawText(QRectF(width() / 2.0, 0, width() / 2.0, textHeight), Qt::AlignRight,
                     Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "- - not written")));

    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    for (const double volts : {-FiringVoltage, FiringVoltage}) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y(volts)), QPointF(plot.right(), y(volts)));
        // Back to a solid pen for the text; the key drawn after the loop relies on it as well.
        painter.setPen(ink);
        painter.drawText(QRectF(0, y(volts) - textHeight / 2.0, plot.left() - 3, textHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 V").arg(volts));
    }
    painter.drawText(QRectF(0, textHeight, width(), textHeight), Qt::AlignLeft,
                     Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "\u00b7\u00b7\u00b7 firing voltage")));
    // Where the axis jumps from the cell's scan slot to its sustain phase.
    painter.setPen(QPen(ink, 1, Qt::DashLine));
    painter.drawLine(QPointF(x(ScanSlotUs), plot.top()), QPointF(x(ScanSlotUs), plot.bottom()));
    painter.setPen(ink);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, x(ScanSlotUs) - plot.left(), textHeight), Qt::AlignCenter,
                     Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "scan")));
    painter.drawText(QRectF(x(ScanSlotUs), plot.bottom() + 2, plot.right() - x(ScanSlotUs), textHeight), Qt::AlignCenter,
                     Translated(QT_TRANSLATE_NOOP("SubfieldVoltageView", "sustain, %1 \u00b5s a cycle")).arg(SustainCycleUs));

    // The written cell comes last, so its solid line lies on top where the two curves coincide.
    for (const bool written : {false, true}) {
        QPainterPath path;
        bool first = true;
        for (const VoltageStep &step : SubfieldVoltage(written, SustainCyclesShown)) {
            // Joining the previous step's end to this start draws the edge of the pulse; the first
            // step has nothing to join and only moves the pen.
            const QPointF start(x(step.start), y(step.gasBefore));
            if (first)
                path.moveTo(start);
            else
                path.lineTo(start);
            first = false;
            // A discharge is over within a fraction of a microsecond.
            if (step.discharges)
                path.lineTo(x(step.start + 0.3), y(step.gasAfter));
            path.lineTo(x(step.end), y(step.gasAfter));
        }
        painter.setPen(QPen(written ? WrittenInk : UnwrittenInk, written ? 2 : 1.5, written ? Qt::SolidLine : Qt::DashLine));
        painter.drawPath(path);
    }
}
