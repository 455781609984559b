/*
 * Converts the track positions into figures for the real tube. MeasureBeam turns each position
 * into a plate voltage or coil current through FullScaleDrive, which is calibrated at
 * ReferenceAnodeVoltage, and then applies Deflection at the chosen anode voltage. A new anode
 * voltage therefore leaves the drives as they are and changes the speeds, the flight time and the
 * deflections.
 */
#include "BeamMeasures.h"

#include "DemonstrationTube.h"
#include "ElectronBeams.h"
#include "ElectronPhysics.h"

#include <cmath>

double Deflection(Deflector deflector, double drive, double anodeVoltage)
{
    const DemonstrationTube &tube = SchoolTube;
    if (deflector == Deflector::Plates)
        return PlateDeflection(drive, anodeVoltage, tube.plateLength, tube.plateGap, tube.deflectionToScreen);
    return CoilDeflection(drive * tube.coilFieldPerAmpere, anodeVoltage, tube.coilFieldLength, tube.deflectionToScreen);
}

namespace {

double Drive(Deflector deflector, DeflectionAxis axis, bool braunTube, int position)
{
    const int maximum = DeflectionTrackRange(axis, braunTube).maximum;
    // The product is a double before the division, so positions below the maximum keep their
    // fraction. The maximum must not be zero.
    return FullScaleDrive(deflector, axis, braunTube) * position / maximum;
}

} // namespace

double FullScaleDrive(Deflector deflector, DeflectionAxis axis, bool braunTube)
{
    const int maximum = DeflectionTrackRange(axis, braunTube).maximum;
    // A maximum of 100 in the Braun tube gives 100 * 0.04 * 0.01 = 0.04 m, half the screen's
    // width.
    const double fullScale = maximum * LandingStep(axis, braunTube) * MetresPerSceneUnit;
    // Both laws are linear in the drive.
    return fullScale / Deflection(deflector, 1, ReferenceAnodeVoltage);
}

BeamMeasures MeasureBeam(const TubeOptions &options)
{
    BeamMeasures measures;
    measures.deflector = DeflectorOf(options);
    measures.anodeVoltage = options.anodeVoltage;
    measures.horizontalDrive = Drive(measures.deflector, DeflectionAxis::Horizontal, options.braunTube, options.horizontal);
    measures.verticalDrive = Drive(measures.deflector, DeflectionAxis::Vertical, options.braunTube, options.vertical);
    measures.speed = RelativisticSpeed(options.anodeVoltage);
    measures.classicalSpeed = ClassicalSpeed(options.anodeVoltage);
    measures.flightTime = SchoolTube.anodeToScreen / measures.speed;
    measures.horizontalDeflection = Deflection(measures.deflector, measures.horizontalDrive, options.anodeVoltage);
    measures.verticalDeflection = Deflection(measures.deflector, measures.verticalDrive, options.anodeVoltage);
    // The screen's plane has -z to the right, seen from in front.
    const auto units = [](double metres) { return static_cast<float>(metres / MetresPerSceneUnit); };
    // Only the stop is kept: the deflections stay those on the screen's plane even if the glass
    // ends the beam sooner.
    measures.stop = StopAtGlass(DeflectionCentreX, 0, 0, units(measures.verticalDeflection),
                                units(-measures.horizontalDeflection)).stop;
    return measures;
}
