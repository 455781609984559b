#pragma once

#include <QString>

// A measured quantity as a table's column or a plot's axis names it: "U_y" in "V".
struct Quantity {
    QString symbol;
    QString unit;
    int decimals = 2;  // shown in the table; files get twelve significant digits

    bool operator==(const Quantity &) const = default;
};

// The symbol with its unit, as headers and axes read: "U_y (V)"; the symbol alone without a unit.
QString HeaderText(const Quantity &quantity);

// The unit of y / x: "mm" over "V" gives "mm/V", over "1/kV" gives "mm·kV".
QString QuotientUnit(const QString &numerator, const QString &denominator);
