#pragma once

// Electrons that leave the cathode at rest and are accelerated through an anode voltage, in SI
// units: volts, metres, seconds, amperes, teslas.

// The electron's charge and mass and the speed of light (CODATA 2018).
inline constexpr double ElementaryCharge = 1.602176634e-19;
inline constexpr double ElectronMass = 9.1093837015e-31;
inline constexpr double SpeedOfLight = 299792458.0;

// From the kinetic energy e·U with the rest energy m·c² counted: always below c.
double RelativisticSpeed(double anodeVoltage);
// v = √(2·e·U/m), which the school formulas use; a few per mille too fast at a few kilovolts.
double ClassicalSpeed(double anodeVoltage);

// Between plates of length l, gap d, a distance L from the plates' middle to the screen:
// y = U·l·L / (2·d·U_A). The exit path, traced back, meets the axis in the plates' middle, and
// e/m cancels out: every charge accelerated through U_A lands on the same spot.
double PlateDeflection(double plateVoltage, double anodeVoltage, double plateLength, double plateGap,
                       double toScreen);

// A coil field B over an effective length b along the axis, a distance L from its middle to the
// screen, in the small-angle form: y = L·b·B·√(e / (2·m·U_A)), so proportional to B/√U_A.
double CoilDeflection(double field, double anodeVoltage, double fieldLength, double toScreen);
