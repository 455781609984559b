/*
 * Stands between the recorded points and Qt's item views. Changes to the rows pass through here,
 * so that the view is told before and after the table alters, and the view reads back through the
 * counts, the cells and the headers. Values stay doubles in the table and turn into text when
 * asked for, so a new decimal point needs a repaint but no new data.
 */
#include "MeasurementModel.h"

#include "NumberText.h"

MeasurementModel::MeasurementModel(MeasurementTable table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(std::move(table))
{
}

void MeasurementModel::SetDecimalPoint(QChar decimalPoint)
{
    m_decimalPoint = decimalPoint;
    // An empty table has no last cell: rowCount() - 1 would be -1 and give an invalid index.
    if (!m_table.Rows().empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void MeasurementModel::Add(MeasuredRow row)
{
    // Announced before the table changes, while rowCount() is still the new row's index: with 3
    // rows recorded, row 3 is inserted.
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_table.Add(std::move(row));
    endInsertRows();
}

bool MeasurementModel::UndoLast()
{
    if (m_table.Rows().empty())
        return false;
    beginRemoveRows(QModelIndex(), rowCount() - 1, rowCount() - 1);
    m_table.UndoLast();
    endRemoveRows();
    return true;
}

void MeasurementModel::Clear()
{
    beginResetModel();
    m_table.Clear();
    endResetModel();
}

int MeasurementModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which is a cell, has no rows below it.
    return parent.isValid() ? 0 : static_cast<int>(m_table.Rows().size());
}

int MeasurementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.Columns().size());
}

QVariant MeasurementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const Quantity &quantity = m_table.Columns()[static_cast<size_t>(index.column())];
        // An empty cell is stored as NaN and comes back as an empty text.
        return FixedText(m_table.Rows()[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())],
                         quantity.decimals, m_decimalPoint);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant MeasurementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return QVariant();
    return HeaderText(m_table.Columns()[static_cast<size_t>(section)]);
}
