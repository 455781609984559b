#pragma once

#include <QChar>
#include <QString>
#include <vector>

// An axis from low to high in whole steps of 1, 2 or 5 times a power of ten.
struct AxisScale {
    double low = 0;
    double high = 1;
    double step = 0.2;

    bool operator==(const AxisScale &) const = default;
};

// The smallest such axis with at most maxSteps steps that covers low to high; at least one step,
// and two when the range holds zero inside it. A
// range of one value is widened around it; a range that is not finite gives 0 to 1.
AxisScale ReadableAxis(double low, double high, int maxSteps);

// The values of the axis's ticks, low and high included.
std::vector<double> TickValues(const AxisScale &axis);

// A tick's label with as many decimals as the step needs: 0.5 steps give "1.5", 20 steps "40".
QString TickLabel(double value, const AxisScale &axis, QChar decimalPoint);
