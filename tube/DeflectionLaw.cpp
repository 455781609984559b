/*
 * Picks the deflection law and scales the landing point by the anode voltage.
 */
#include "DeflectionLaw.h"

#include <cmath>

Deflector DeflectorOf(const TubeOptions &options)
{
    return options.deflectionKind == 0 ? Deflector::Plates : Deflector::Coils;
}

double DeflectionFactor(Deflector deflector, int anodeVoltage)
{
    // The cast prevents integer division. At 8000 V the ratio is 0.25, so coils give 0.5.
    const double ratio = static_cast<double>(ReferenceAnodeVoltage) / anodeVoltage;
    return deflector == Deflector::Plates ? ratio : std::sqrt(ratio);
}

double DeflectionFactor(const TubeOptions &options)
{
    return DeflectionFactor(DeflectorOf(options), options.anodeVoltage);
}
