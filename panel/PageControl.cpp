/*
 * Shows one page at a time under rows of tabs. A page's index is the same in m_pages, m_tabs, the
 * button group's ids and the stack, and all lookups rest on that. Checking a tab makes the
 * exclusive group emit idToggled, which turns the stack to that index; clicks, keys and
 * SetActivePage all go through this. Anything that changes a tab's size or visibility ends in
 * LayOutTabs, which places the tabs by hand and gives the stack the height that is left.
 */
#include "PageControl.h"

#include "PageScroll.h"
#include "PageTab.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QStackedWidget>
#include <algorithm>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_tabGroup(new QButtonGroup(this)), m_tabRow(new PageTabRow(this)),
      m_stack(new QStackedWidget(this))
{
    InstallPageTabAccessibility();
    m_tabRow->setAccessibleName(tr("Pages"));
    m_tabGroup->setExclusive(true);
    m_stack->setFrameShape(QFrame::StyledPanel);
    // Toggled, not clicked: assistive technology may check a tab without clicking it.
    connect(m_tabGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A switch toggles two tabs, the old one off and the new one on; only the one going on may
        // turn the stack.
        if (checked)
            m_stack->setCurrentIndex(index);
    });
    // The row has no layout of its own, so a tab's request for a new size has to be passed on to
    // LayOutTabs.
    connect(m_tabRow, &PageTabRow::TabSizeChanged, this, &PageControl::LayOutTabs);
}

QWidget *PageControl::AddPage(const QString &caption)
{
    auto *page = new QWidget;
    page->setAccessibleName(caption);
    // The stack holds the scroll area around the page, while m_pages keeps the page itself,
    // because callers know pages by that pointer.
    m_stack->addWidget(new PageScroll(page));
    m_pages.push_back(page);
    auto *tab = new PageTab(caption, m_tabRow);
    // The id is the tab count before this tab is added, and so equals the index the page has just
    // received in the stack.
    m_tabGroup->addButton(tab, static_cast<int>(m_tabs.size()));
    m_tabs.push_back(tab);
    if (m_tabs.size() == 1)
        tab->setChecked(true);
    LayOutTabs();
    return page;
}

void PageControl::SetCaption(QWidget *page, const QString &caption)
{
    const int index = IndexOf(page);
    if (index < 0)
        return;
    page->setAccessibleName(caption);
    PageTab *tab = m_tabs[static_cast<size_t>(index)];
    tab->setText(caption);
    tab->setAccessibleName(caption);
    LayOutTabs();
}

// Gives -1 for a page that is not in this control; the public methods then do nothing or return
// null or false.
int PageControl::IndexOf(QWidget *page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

QAbstractButton *PageControl::TabOf(QWidget *page) const
{
    const int index = IndexOf(page);
    return index < 0 ? nullptr : m_tabs[static_cast<size_t>(index)];
}

bool PageControl::IsTabVisible(QWidget *page) const
{
    const QAbstractButton *tab = TabOf(page);
    // isHidden asks whether the tab itself was hidden. isVisible would also be false for every tab
    // while the window is not yet shown.
    return tab && !tab->isHidden();
}

void PageControl::SetTabVisible(QWidget *page, bool visible)
{
    QAbstractButton *tab = TabOf(page);
    if (!tab)
        return;
    tab->setVisible(visible);
    // Hiding the active page's tab moves on to the first visible one. If no tab is left visible,
    // the stack stays on the page it has.
    if (!visible && ActivePage() == page) {
        const int shown = VisibleTabFrom(-1, 1, false);
        if (shown >= 0)
            SetActivePage(m_pages[static_cast<size_t>(shown)]);
    }
    LayOutTabs();
}

void PageControl::SetActivePage(QWidget *page)
{
    const int index = IndexOf(page);
    if (index < 0)
        return;
    m_tabs[static_cast<size_t>(index)]->setChecked(true);
    // Checking a tab that is already checked emits nothing, so the stack is also set directly.
    m_stack->setCurrentIndex(index);
}

QWidget *PageControl::ActivePage() const
{
    const int index = m_stack->currentIndex();
    return index < 0 ? nullptr : m_pages[static_cast<size_t>(index)];
}

// The search starts one step beyond index and makes at most as many steps as there are tabs, so it
// ends with -1 when all are hidden. With four tabs and tab 2 hidden, a step of 1 from tab 1 finds
// tab 3. With wrap, the last step comes back to index itself, so a lone visible tab finds itself.
int PageControl::VisibleTabFrom(int index, int step, bool wrap) const
{
    const int count = static_cast<int>(m_tabs.size());
    for (int i = index + step, passes = 0; passes < count; i += step, ++passes) {
        // Adding count first keeps the remainder from being negative: of four tabs, -1 becomes 3
        // and 4 becomes 0.
        if (wrap)
            i = (i + count) % count;
        else if (i < 0 || i >= count)
            return -1;
        if (!m_tabs[static_cast<size_t>(i)]->isHidden())
            return i;
    }
    return -1;
}

void PageControl::ActivateTab(int index, bool focusTab)
{
    if (index < 0)
        return;
    PageTab *tab = m_tabs[static_cast<size_t>(index)];
    // A click takes the same way as the mouse: the group unchecks the old tab and idToggled turns
    // the stack. The -1 of a failed search has been turned away above.
    tab->click();
    if (focusTab)
        tab->setFocus(Qt::TabFocusReason);
}

// Receives the keys that the focused child has ignored, which is why PageTab ignores the arrows,
// Home and End.
void PageControl::keyPressEvent(QKeyEvent *event)
{
    const int current = m_stack->currentIndex();
    const bool tabHasFocus = m_tabRow->isAncestorOf(focusWidget());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!ctrl)
            break;
        // The focus follows to the new tab only if it was on a tab before; otherwise the keys
        // would pull it out of the page's controls.
        ActivateTab(VisibleTabFrom(current, event->key() == Qt::Key_Backtab || shift ? -1 : 1, true), tabHasFocus);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (!ctrl)
            break;
        ActivateTab(VisibleTabFrom(current, event->key() == Qt::Key_PageUp ? -1 : 1, true), tabHasFocus);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!tabHasFocus)
            break;
        // Arrows stop at the ends: there the search gives -1 and nothing moves, but the key still
        // counts as handled.
        ActivateTab(VisibleTabFrom(current, event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1, false),
                    true);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!tabHasFocus)
            break;
        // The search starts just outside the row, at -1 or at the tab count, so that its first
        // step lands on the first or last tab.
        ActivateTab(event->key() == Qt::Key_Home ? VisibleTabFrom(-1, 1, false)
                                                 : VisibleTabFrom(static_cast<int>(m_tabs.size()), -1, false),
                    true);
        return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

void PageControl::resizeEvent(QResizeEvent *)
{
    LayOutTabs();
}

// Rows are filled from the left; each row is then stretched to the full width and its tabs made
// as tall as its tallest, as multi-row tabs are.
void PageControl::LayOutTabs()
{
    const int rowWidth = std::max(1, width());
    std::vector<std::vector<std::pair<PageTab *, QSize>>> rows(1);
    int x = 0;
    for (PageTab *tab : m_tabs) {
        if (tab->isHidden())
            continue;
        const QSize size = tab->SizeFor(rowWidth);
        // In a row 200 wide, tabs of 90 and 80 fit and one of 70 starts a new row. The test x > 0
        // keeps a tab wider than the row from leaving an empty row before it.
        if (x > 0 && x + size.width() > rowWidth) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().emplace_back(tab, size);
        x += size.width();
    }
    int y = 0;
    for (const auto &row : rows) {
        int used = 0;
        int height = 0;
        for (const auto &[tab, size] : row) {
            used += size.width();
            height = std::max(height, size.height());
        }
        const int count = static_cast<int>(row.size());
        int left = 0;
        for (int i = 0; i < count; ++i) {
            const auto &[tab, size] = row[static_cast<size_t>(i)];
            // The spare width shared out, the last tab taking what rounding leaves.
            const int spare = std::max(0, rowWidth - used);
            // Tabs of 90 and 80 in a width of 200 leave 30 spare, 15 for each: the first becomes
            // 105 wide and the last takes the remaining 95.
            const int width = i + 1 == count ? rowWidth - left : size.width() + spare / count;
            tab->setGeometry(left, y, std::max(width, size.width()), height);
            left += tab->width();
        }
        y += height;
    }
    // The row's height is known only after all tabs are placed, and the stack starts right below
    // it.
    m_tabRow->setGeometry(0, 0, rowWidth, y);
    m_stack->setGeometry(0, y, width(), std::max(0, height() - y));
}
