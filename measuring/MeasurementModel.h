#pragma once

#include "MeasurementTable.h"

#include <QAbstractTableModel>

// The recorded points as a table view shows them: a column a quantity, headed by its symbol
// and unit, a row a point, numbered; values with their quantity's decimals.
class MeasurementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    MeasurementModel(MeasurementTable table, QObject *parent);

    const MeasurementTable &Table() const { return m_table; }
    void SetDecimalPoint(QChar decimalPoint);

    void Add(MeasuredRow row);
    bool UndoLast();
    void Clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    MeasurementTable m_table;
    QChar m_decimalPoint = QLatin1Char('.');
};
