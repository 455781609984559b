/*
 * Lets a page fill the scroll area but not shrink below what it holds, by keeping the minimum size
 * of a page without a layout in step with its controls.
 */
#include "PageScroll.h"

#include <QEvent>

PageScroll::PageScroll(QWidget *page)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The page gets the Show and LayoutRequest events, not this scroll area, so they have to be
    // caught by a filter.
    page->installEventFilter(this);
}

bool PageScroll::eventFilter(QObject *watched, QEvent *event)
{
    // Placed controls move and grow with their captions, e.g. in another language.
    if (watched == widget() && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        FitPlacedControls();
    return QScrollArea::eventFilter(watched, event);
}

void PageScroll::FitPlacedControls()
{
    QWidget *page = widget();
    if (page->layout())
        return;
    QRect reach;
    for (QObject *child : page->children())
        if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow() && !control->isHidden())
            reach |= control->geometry();
    // QRect::right() is the last pixel inside: a control at 10 with a width of 50 ends at 59 and
    // needs 60. With no controls the empty rectangle gives 0.
    page->setMinimumSize(std::max(0, reach.right() + 1), std::max(0, reach.bottom() + 1));
}
