/*
 * Closed formulas for an electron's speed and its deflection on the screen; the anode voltage is a
 * divisor in both deflections and must be above zero.
 */
#include "ElectronPhysics.h"

#include <cmath>

double RelativisticSpeed(double anodeVoltage)
{
    const double restEnergy = ElectronMass * SpeedOfLight * SpeedOfLight;
    // At 25 kV gamma is about 1.049, giving 0.302 c where ClassicalSpeed gives 0.313 c.
    const double gamma = 1 + ElementaryCharge * anodeVoltage / restEnergy;
    return SpeedOfLight * std::sqrt(1 - 1 / (gamma * gamma));
}

double ClassicalSpeed(double anodeVoltage)
{
    return std::sqrt(2 * ElementaryCharge * anodeVoltage / ElectronMass);
}

double PlateDeflection(double plateVoltage, double anodeVoltage, double plateLength, double plateGap,
                       double toScreen)
{
    return plateVoltage * plateLength * toScreen / (2 * plateGap * anodeVoltage);
}

double CoilDeflection(double field, double anodeVoltage, double fieldLength, double toScreen)
{
    return toScreen * fieldLength * field * std::sqrt(ElementaryCharge / (2 * ElectronMass * anodeVoltage));
}
