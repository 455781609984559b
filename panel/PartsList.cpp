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
    // The same parts in another language keep their items, and a screen reader its place.
    bool same = count() == static_cast<int>(table.parts.size());
    for (int row = 0; same && row < count(); ++row)
        same = item(row)->data(MarkRole).toInt() == table.parts[row].mark;
    if (!same) {
        clear();
        for (const PartText &part : table.parts)
            (new QListWidgetItem(this))->setData(MarkRole, part.mark);
    }
    for (int row = 0; row < count(); ++row) {
        const PartText &part = table.parts[row];
        const QString explanation = QCoreApplication::translate(table.context, part.explanation);
        item(row)->setText(QCoreApplication::translate(table.context, part.name));
        item(row)->setData(Qt::AccessibleDescriptionRole, explanation);
        item(row)->setToolTip(explanation);
    }
    ShowSelected(selectedMark);
}

void PartsList::ShowSelected(int mark)
{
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
