/*
 * Lays items out in rows, starting a new one where the next item would not fit. Arrange does this
 * for measuring and for placing: heightForWidth runs it without moving anything, setGeometry runs
 * it to set the rectangles, so both break the rows alike. Empty items, such as hidden widgets, get
 * neither room nor spacing. The layout owns its items until takeAt hands one out.
 */
#include "WrappingRow.h"

#include <QWidget>
#include <algorithm>
#include <iterator>
#include <vector>

WrappingRow::WrappingRow(int spacing)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

// takeAt gives null once the list is empty, which ends the loop.
WrappingRow::~WrappingRow()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrappingRow::addItem(QLayoutItem *item) { m_items.append(item); }
int WrappingRow::count() const { return static_cast<int>(m_items.size()); }
// value gives null for an index out of range, as callers walking a layout expect.
QLayoutItem *WrappingRow::itemAt(int index) const { return m_items.value(index); }

QLayoutItem *WrappingRow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int WrappingRow::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

// Everything in one row.
QSize WrappingRow::sizeHint() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        size.rwidth() += (size.width() > 0 ? spacing() : 0) + hint.width();
        size.rheight() = std::max(size.height(), hint.height());
    }
    return size;
}

// As narrow as its widest item: the others go below it.
QSize WrappingRow::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    return size;
}

void WrappingRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int WrappingRow::Arrange(const QRect &rect, bool place) const
{
    std::vector<QLayoutItem *> row;
    int top = rect.y();
    int rowWidth = 0;
    bool first = true;
    const auto finishRow = [&] {
        if (row.empty())
            return;
        int height = 0;
        for (QLayoutItem *item : row)
            height = std::max(height, item->sizeHint().height());
        if (place) {
            // The heading at the left, the rest to the right edge.
            int right = rect.right() + 1;
            // Goes from the last item back, as the right edge is the fixed one. In a row 300 wide
            // with spacing 4, a last button of 40 starts at 260 and one of 50 before it at 206.
            // The heading comes last and is cut to what is left.
            for (auto item = row.rbegin(); item != row.rend(); ++item) {
                const int width = std::min((*item)->sizeHint().width(), rect.width());
                const bool heading = first && item == std::prev(row.rend());
                const int left = heading ? rect.x() : right - width;
                (*item)->setGeometry(QRect(left, top, heading ? std::min(width, right - rect.x()) : width, height));
                right = left - spacing();
            }
        }
        top += height + spacing();
        row.clear();
        rowWidth = 0;
        first = false;
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        // An empty row takes an item however wide it is, so a wide item never leaves a blank row
        // above it.
        if (!row.empty() && rowWidth + spacing() + width > rect.width())
            finishRow();
        rowWidth += (row.empty() ? 0 : spacing()) + width;
        row.push_back(item);
    }
    // The last row is still open when the items run out.
    finishRow();
    // Each row added a spacing below itself, one more than there are gaps; with no rows the result
    // is 0 instead of negative.
    return std::max(0, top - rect.y() - spacing());
}
