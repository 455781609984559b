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
    QPainter painter(viewport());
    const QRect target(6, 0, viewport()->width() - 6 + 1, viewport()->height() - 3);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
