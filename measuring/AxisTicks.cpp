#include "AxisTicks.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps are whole multiples on a grid of doubles: a quotient a hair off a whole number is that
// number, or 0.3 / 0.1 would need a fourth step.
constexpr double Slack = 1e-9;

double StepsBelow(double value, double step) { return std::floor(value / step + Slack); }
double StepsAbove(double value, double step) { return std::ceil(value / step - Slack); }

} // namespace

AxisScale ReadableAxis(double low, double high, int maxSteps)
{
    if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(high - low))
        return AxisScale();
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        const double half = low == 0 ? 0.5 : std::fabs(low) / 2;
        low -= half;
        high += half;
    }
    // Zero inside the range is a tick: one step on either side at least.
    maxSteps = std::max(maxSteps, low < 0 && high > 0 ? 2 : 1);
    double power = std::pow(10.0, std::floor(std::log10((high - low) / maxSteps)));
    for (;;) {
        for (const double multiple : {1.0, 2.0, 5.0}) {
            const double step = multiple * power;
            const double first = StepsBelow(low, step);
            const double last = StepsAbove(high, step);
            if (last - first <= maxSteps)
                return {first * step, last * step, step};
        }
        power *= 10;
    }
}

std::vector<double> TickValues(const AxisScale &axis)
{
    std::vector<double> ticks;
    const double first = std::round(axis.low / axis.step);
    const double last = std::round(axis.high / axis.step);
    for (double index = first; index <= last; ++index)
        ticks.push_back(index * axis.step);
    return ticks;
}

QString TickLabel(double value, const AxisScale &axis, QChar decimalPoint)
{
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(axis.step) + Slack)));
    return FixedText(value, decimals, decimalPoint);
}
