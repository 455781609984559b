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
    // Items are kept and only the surplus or the missing ones removed or added: a screen reader
    // that has read the list keeps its place, and hears the new names rather than stale ones.
    const int rows = static_cast<int>(table.parts.size());
    while (count() > rows)
        delete takeItem(count() - 1);
    while (count() < rows)
        new QListWidgetItem(this);
    for (int row = 0; row < count(); ++row) {
        const PartText &part = table.parts[row];
        item(row)->setData(MarkRole, part.mark);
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
