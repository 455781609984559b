#include "ModelArea.h"

#include <QPainter>

ModelArea::ModelArea(QWidget *parent) : QMdiArea(parent), m_picture(QStringLiteral(":/veloran/Image1.png"))
{
    setBackground(Qt::white);
    setAccessibleName(tr("Model windows"));
}

void ModelArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    // From 6 px right of the area's left edge (223 in the main window) to 1 px beyond its right
    // edge and 3 px above its bottom.
    QWidget *area = viewport();
    const QRect target(6, 0, area->width() - 6 + 1, area->height() - 3);
    if (target.isEmpty())
        return;
    const qreal ratio = area->devicePixelRatioF();
    const QSize pixels = target.size() * ratio;
    if (m_stretched.size() != pixels || m_stretched.devicePixelRatio() != ratio) {
        m_stretched = QPixmap::fromImage(
            m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_stretched.setDevicePixelRatio(ratio);
    }
    QPainter painter(area);
    painter.drawPixmap(target.topLeft(), m_stretched);
}
