#include "ModelArea.h"

#include "PngFile.h"
#include "QtThreadFuture.h"

#include <QEvent>
#include <QPainter>

// The picture names the display kinds, so each language has its own: its file name is
// translated with the texts.
std::future<QImage> ModelArea::ReadPicture()
{
    const QString file = QStringLiteral(":/veloran/") +
                         tr("Image1.png", "the picture behind the model windows, lettered in this language");
    // The file holds greys; smooth scaling is quick only from 32-bit colour.
    return OnQtThread<QImage>([file] { return ReadPng(file).convertToFormat(QImage::Format_RGB32); });
}

ModelArea::ModelArea(std::future<QImage> picture, QWidget *parent) : QMdiArea(parent), m_reading(std::move(picture))
{
    setBackground(Qt::white);
    ShowInLanguage();
}

void ModelArea::ShowInLanguage()
{
    m_stretched = QPixmap();
    setAccessibleName(tr("Model windows"));
    viewport()->update();
}

void ModelArea::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_reading = ReadPicture();
        ShowInLanguage();
    }
    QMdiArea::changeEvent(event);
}

void ModelArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (m_reading.valid())
        m_picture = m_reading.get();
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
