/*
 * Draws and drives a slider whose changing state is one whole number, m_position, kept within
 * ColourRange. Mouse, keyboard and assistive technology all end in SetPosition, which clamps the
 * value, drops one that changes nothing, and otherwise repaints, tells assistive technology and
 * emits PositionChanged. BarRect is the geometry both directions share: PositionAt turns a
 * pointer's x into a position and paintEvent turns the position back into the arrow's x, so the
 * two formulas have to change together.
 */
#include "ColorTrackBar.h"

#include "ControlRanges.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int Margin = 6;  // room for half the arrow at either end

// Tells a screen reader the bar is a slider and what its value is.
class ColorTrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ColorTrackBarAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Slider) {}
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base shifts the pointer; a plain this returned as void * would be
        // read as the wrong base.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return bar()->Position(); }
    void setCurrentValue(const QVariant &value) override { bar()->SetPosition(value.toInt()); }
    QVariant maximumValue() const override { return ColourRange.maximum; }
    QVariant minimumValue() const override { return ColourRange.minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ColorTrackBar *bar() const { return static_cast<ColorTrackBar *>(widget()); }
};

QAccessibleInterface *AccessibleFactory(const QString &className, QObject *object)
{
    // Qt passes the class name from the meta-object, so this text has to follow the class if it is
    // renamed.
    if (className == QLatin1String("ColorTrackBar") && object && object->isWidgetType())
        return new ColorTrackBarAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ColorTrackBar::ColorTrackBar(QColor colour, int position, QWidget *parent)
    : QWidget(parent), m_colour(colour), m_position(std::clamp(position, ColourRange.minimum, ColourRange.maximum))
{
    // A local static is initialised once, so the factory goes in with the first bar and not again
    // with later ones; the comma expression just gives the static a value.
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background, which works as long as paintEvent fills the whole rect
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorTrackBar::SetPosition(int position)
{
    position = std::clamp(position, ColourRange.minimum, ColourRange.maximum);
    if (position == m_position)
        return;
    // Stored before the signal goes out, so a slot that reads Position() gets the new value, and
    // one that sets the same position again stops at the comparison above.
    m_position = position;
    update();
    QAccessibleValueChangeEvent event(this, m_position);
    QAccessible::updateAccessibility(&event);
    emit PositionChanged(m_position);
}

QRect ColorTrackBar::BarRect() const
{
    return rect().adjusted(Margin, 2, -Margin, -height() / 3);
}

int ColorTrackBar::PositionAt(int x) const
{
    const QRect bar = BarRect();
    // No span to divide by: returning the current position makes SetPosition do nothing.
    if (bar.width() <= 1)
        return m_position;
    // At the hinted size of 161 by 24 the bar starts at x 6 and is 149 wide, so x 80 gives 100 *
    // 74 / 148 = 50. Beyond the ends the result leaves the range (x 0 gives -4) and SetPosition
    // clamps it.
    return static_cast<int>(std::lround(double(ColourRange.maximum) * (x - bar.left()) / (bar.width() - 1)));
}

void ColorTrackBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect bar = BarRect();
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, m_colour);
    painter.fillRect(bar, gradient);

    // Multiplied before dividing, since whole numbers would otherwise lose the fraction: 50 * 148
    // / 100 = 74, which puts the tip at x 80.
    const int x = bar.left() + m_position * (bar.width() - 1) / ColourRange.maximum;
    const int top = bar.bottom() + 1;
    const QPoint arrow[3] = {{x, top}, {x - 5, height() - 2}, {x + 5, height() - 2}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_colour);
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : Qt::black);
    painter.drawPolygon(arrow, 3);
}

void ColorTrackBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        SetPosition(PositionAt(event->position().toPoint().x()));
}

void ColorTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    // In a move event button() names no button, so the held ones are asked.
    if (event->buttons() & Qt::LeftButton)
        SetPosition(PositionAt(event->position().toPoint().x()));
}

void ColorTrackBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: SetPosition(m_position - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: SetPosition(m_position + 1); break;
    case Qt::Key_PageDown: SetPosition(m_position - 10); break;
    case Qt::Key_PageUp: SetPosition(m_position + 10); break;
    case Qt::Key_Home: SetPosition(ColourRange.minimum); break;
    case Qt::Key_End: SetPosition(ColourRange.maximum); break;
    // QWidget's handler ignores the event, which lets the parent have the key.
    default: QWidget::keyPressEvent(event); return;
    }
}
