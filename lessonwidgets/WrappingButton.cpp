/*
 * Breaks a button's words into lines with QTextLayout, in the width the style leaves for the
 * contents. heightForWidth and paintEvent both go through TextArea and LayOut, so the lines
 * counted for the height are those that get drawn.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>

QRect WrappingButton::TextArea(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, QPushButton::sizeHint().height());
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

qreal WrappingButton::LayOut(QTextLayout &layout, int width) const
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int WrappingButton::heightForWidth(int width) const
{
    const QRect area = TextArea(width);
    QTextLayout layout;
    const int textHeight = static_cast<int>(std::ceil(LayOut(layout, area.width())));
    // The base hint already holds one line: a hint of 30, a line of 20 and text of 60 give 30 + 40
    // = 70.
    return QPushButton::sizeHint().height() + std::max(0, textHeight - fontMetrics().height());
}

void WrappingButton::paintEvent(QPaintEvent *event)
{
    QTextLayout layout;
    const QRect oneLine = TextArea(width());
    const qreal textHeight = LayOut(layout, oneLine.width());
    if (layout.lineCount() <= 1) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without its text the style draws only the button itself; otherwise its single line would lie
    // under the wrapped ones.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const qreal top = (height() - textHeight) / 2;
    layout.draw(&painter, QPointF(oneLine.left(), top));
}
