/*
 * Shows a plot as a widget that keeps its own data and colour scheme. Show and SetColourScheme
 * store their value and request a repaint, and paintEvent draws from what is stored, so the screen
 * and an exported Picture share the same state. The accessible text is derived from that data too,
 * so it is rebuilt whenever the data or the language changes.
 */
#include "PlotView.h"

#include "PlotDrawing.h"
#include "PlotExport.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

QAccessibleInterface *ChartFactory(const QString &className, QObject *object)
{
    // Null for other classes leaves them to Qt's remaining factories.
    if (className == QLatin1String("PlotView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

PlotView::PlotView(QWidget *parent)
    : QWidget(parent)
{
    // A local static is initialised once, so the first view installs the factory and later ones do
    // not add it again.
    static const bool installed = (QAccessible::installFactory(ChartFactory), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Describe();
}

void PlotView::Show(PlotData data)
{
    m_data = std::move(data);
    Describe();
    update();
}

void PlotView::SetColourScheme(ColourScheme colours)
{
    m_colours = colours;
    update();
}

QImage PlotView::Picture(QSize size) const
{
    return PlotImage(m_data, size, m_colours);
}

QSize PlotView::sizeHint() const
{
    const int line = fontMetrics().height();
    // Measured in line heights to follow the font: at 16 pixels a line this is 384 by 288.
    return {line * 24, line * 18};
}

QSize PlotView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 11, line * 10};
}

void PlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawPlot(painter, QSizeF(size()), m_data, m_colours, font());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PlotView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Describe();
    QWidget::changeEvent(event);
}

void PlotView::contextMenuEvent(QContextMenuEvent *event)
{
    const QSize size(PlotPictureWidth, PlotPictureHeight);
    QMenu menu(this);
    // The picture is drawn when the action is chosen, at the export size rather than the widget's.
    menu.addAction(tr("Save Picture..."), this, [this, size] { SavePlotPicture(this, Picture(size)); });
    menu.addAction(tr("Copy Picture"), this, [this, size] { CopyPlotPicture(Picture(size)); });
    menu.exec(event->globalPos());
}

void PlotView::Describe()
{
    // Each change of a description is an event to a screen reader: only real ones.
    const QString name = tr("Plot");
    const QString description = PlotDescription(m_data);
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}
