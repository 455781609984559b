#include "PartInfoStrip.h"

#include "PartTable.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

PartInfoStrip::PartInfoStrip(QWidget *parent, QWidget *surface)
    : QFrame(parent), m_surface(surface), m_name(new QLabel(this)), m_explanation(new QLabel(this))
{
    setFrameShape(QFrame::StyledPanel);
    // The panel's colours, not the model window's background, which is black in normal colours.
    setPalette(QApplication::palette());
    // The panel's small font has no bold face; the system's has.
    setFont(QApplication::font());
    setAutoFillBackground(true);
    // A click on the strip is not a click on the model behind it.
    setAttribute(Qt::WA_NoMousePropagation);
    for (QLabel *label : {m_name, m_explanation}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(m_name);
    layout->addWidget(m_explanation);
    hide();
}

void PartInfoStrip::Show(const PartTable &table, const PartText *part)
{
    if (!part) {
        hide();
        return;
    }
    m_name->setText(QCoreApplication::translate(table.context, part->name));
    m_explanation->setText(QCoreApplication::translate(table.context, part->explanation));
    show();
    raise();
    Place();
}

void PartInfoStrip::Place()
{
    const QRect area = m_surface->geometry();
    const int height = std::min(layout()->totalHeightForWidth(area.width()), area.height());
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}
