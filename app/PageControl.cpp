/*
 * Shows one page at a time under a row of tab buttons laid out by hand. A page has the same index
 * in the stack, in m_tabs and as its tab's group id; clicks, lookups and hiding all rely on that.
 * Adding a page, hiding a tab and resizing each end in LayOutTabs.
 */
#include "PageControl.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_tabGroup(new QButtonGroup(this)), m_stack(new QStackedWidget(this))
{
    m_tabGroup->setExclusive(true);
    m_stack->setFrameShape(QFrame::StyledPanel);
    connect(m_tabGroup, &QButtonGroup::idClicked, m_stack, &QStackedWidget::setCurrentIndex);
}

QWidget *PageControl::AddPage(const QString &caption)
{
    auto *page = new QWidget;
    page->setAccessibleName(caption);
    m_stack->addWidget(page);
    auto *tab = new QToolButton(this);
    tab->setText(caption);
    tab->setAccessibleName(caption);
    tab->setAccessibleDescription(tr("Page tab"));
    tab->setCheckable(true);
    tab->setAutoRaise(false);
    tab->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid palette(mid); border-bottom: none; padding: 2px 6px;"
        " background: palette(button); }"
        "QToolButton:checked { background: palette(base); font-weight: bold; }"
        "QToolButton:focus { text-decoration: underline; }"));
    tab->setFocusPolicy(Qt::StrongFocus);
    // The id is the size before the push, which is the index the page just got in the stack.
    m_tabGroup->addButton(tab, static_cast<int>(m_tabs.size()));
    m_tabs.push_back(tab);
    if (m_tabs.size() == 1)
        tab->setChecked(true);
    LayOutTabs();
    return page;
}

int PageControl::IndexOf(QWidget *page) const
{
    return m_stack->indexOf(page);
}

QAbstractButton *PageControl::TabOf(QWidget *page) const
{
    const int index = IndexOf(page);
    return index < 0 ? nullptr : m_tabs[static_cast<size_t>(index)];
}

bool PageControl::IsTabVisible(QWidget *page) const
{
    const QAbstractButton *tab = TabOf(page);
    // Asks isHidden because isVisible is also false while the window itself is not yet shown.
    return tab && !tab->isHidden();
}

void PageControl::SetTabVisible(QWidget *page, bool visible)
{
    QAbstractButton *tab = TabOf(page);
    if (!tab)
        return;
    tab->setVisible(visible);
    // Hiding the active tab moves on to the first tab left. If none is left, the current page
    // stays.
    if (!visible && ActivePage() == page) {
        // Show a page whose tab is still visible.
        for (size_t i = 0; i < m_tabs.size(); ++i) {
            if (!m_tabs[i]->isHidden()) {
                SetActivePage(m_stack->widget(static_cast<int>(i)));
                break;
            }
        }
    }
    LayOutTabs();
}

void PageControl::SetActivePage(QWidget *page)
{
    const int index = IndexOf(page);
    if (index < 0)
        return;
    // setChecked does not emit idClicked, so the stack has to be switched separately.
    m_tabs[static_cast<size_t>(index)]->setChecked(true);
    m_stack->setCurrentIndex(index);
}

QWidget *PageControl::ActivePage() const
{
    return m_stack->currentWidget();
}

void PageControl::resizeEvent(QResizeEvent *)
{
    LayOutTabs();
}

void PageControl::LayOutTabs()
{
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QAbstractButton *tab : m_tabs) {
        if (tab->isHidden())
            continue;
        const QSize size = tab->sizeHint();
        // In a width of 200, tabs of 90, 80 and 60 put the third at 170 + 60 = 230, so it starts a
        // new row. The test x > 0 keeps a tab wider than the control from leaving an empty row
        // above it.
        if (x > 0 && x + size.width() > width()) {
            x = 0;
            y += rowHeight;
        }
        tab->setGeometry(x, y, size.width(), size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    const int top = y + rowHeight;
    // Where the tab rows are taller than the control, the pages get height 0, not a negative one.
    m_stack->setGeometry(0, top, width(), std::max(0, height() - top));
}
