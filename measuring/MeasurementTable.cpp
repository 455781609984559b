/*
 * Keeps the recorded rows in the order added, fitted to the column count.
 */
#include "MeasurementTable.h"

#include <limits>

MeasurementTable::MeasurementTable(std::vector<Quantity> columns)
    : m_columns(std::move(columns))
{
}

void MeasurementTable::Add(MeasuredRow row)
{
    // With three columns, {1, 2} becomes {1, 2, NaN} and {1, 2, 3, 4} loses the 4.
    row.resize(m_columns.size(), std::numeric_limits<double>::quiet_NaN());
    m_rows.push_back(std::move(row));
}

bool MeasurementTable::UndoLast()
{
    if (m_rows.empty())
        return false;
    m_rows.pop_back();
    return true;
}

void MeasurementTable::Clear()
{
    m_rows.clear();
}
