#pragma once

#include "Quantity.h"

#include <vector>

// One recorded point: a value for each of the table's quantities, in its column's unit.
using MeasuredRow = std::vector<double>;

// The points recorded so far, in the order they were taken.
class MeasurementTable {
public:
    explicit MeasurementTable(std::vector<Quantity> columns);

    const std::vector<Quantity> &Columns() const { return m_columns; }
    const std::vector<MeasuredRow> &Rows() const { return m_rows; }

    // A row of another width is cut or padded with NaN (an empty cell), so every row fits the
    // columns.
    void Add(MeasuredRow row);
    // False when there was nothing to take back.
    bool UndoLast();
    void Clear();

private:
    std::vector<Quantity> m_columns;
    std::vector<MeasuredRow> m_rows;
};
