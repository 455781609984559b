/*
 * Models the cell's brightness as a falling logistic, rescaled to run exactly from 1 to 0, and
 * inverts it by undoing the same two steps.
 */
#include "LiquidCrystalCell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// ln 9 either side of the middle puts the logistic at 90 % and at 10 %.
constexpr double MiddleVoltage = (TnThresholdVoltage + TnSaturationVoltage) / 2;
// Gives about 0.273 V around a middle of 2.1 V.
const double Width = (TnSaturationVoltage - TnThresholdVoltage) / (2 * std::log(9.0));

double Logistic(double volts)
{
    return 1 / (1 + std::exp((volts - MiddleVoltage) / Width));
}

} // namespace

double TnTransmission(double volts)
{
    // The bare logistic is about 0.9995 at 0 V and not quite 0 at 5 V, hence the rescaling.
    const double bright = Logistic(0);
    const double dark = Logistic(TnFullVoltage);
    return std::clamp((Logistic(volts) - dark) / (bright - dark), 0.0, 1.0);
}

double TnVoltageFor(double transmission)
{
    // The ends are answered directly, which also covers shares outside 0 to 1.
    if (transmission >= 1)
        return 0;
    if (transmission <= 0)
        return TnFullVoltage;
    const double bright = Logistic(0);
    const double dark = Logistic(TnFullVoltage);
    const double logistic = dark + transmission * (bright - dark);
    return std::clamp(MiddleVoltage + Width * std::log(1 / logistic - 1), 0.0, TnFullVoltage);
}

double MalusTransmission(double phiDegrees)
{
    const double c = std::cos(phiDegrees * std::numbers::pi / 180);
    return c * c;
}
