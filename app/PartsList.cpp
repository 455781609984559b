/*
 * Fills a list widget with one row per part, keeps each part's mark in its row's item data and
 * reports the mark of the row that becomes current. Only the user's choices are reported, because
 * both methods that change the rows block the list's signals meanwhile.
 */
#include "PartsList.h"

#include "PartMarks.h"
#include "PartTable.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

constexpr int MarkRole = Qt::UserRole;

} // namespace

PartsList::PartsList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        emit PartChosen(current ? current->data(MarkRole).toInt() : PartMarks::Unmarked);
    });
}

void PartsList::Show(const PartTable &table, int selectedMark)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const PartText &part : table.parts) {
        auto *item = new QListWidgetItem(QCoreApplication::translate(table.context, part.name), this);
        const QString explanation = QCoreApplication::translate(table.context, part.explanation);
        item->setData(Qt::AccessibleDescriptionRole, explanation);
        item->setToolTip(explanation);
        item->setData(MarkRole, part.mark);
    }
    ShowSelected(selectedMark);
}

void PartsList::ShowSelected(int mark)
{
    // When Show calls this, signals are blocked already; the blocker restores the state it found,
    // so they stay blocked until Show ends.
    const QSignalBlocker quiet(this);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(MarkRole).toInt() == mark) {
            setCurrentRow(row);
            return;
        }
    }
    setCurrentItem(nullptr);
    clearSelection();
}
