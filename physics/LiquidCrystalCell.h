#pragma once

// Light through a normally white twisted-nematic cell between crossed polarizers, and through two
// polarizers alone. Voltages are RMS volts, transmissions shares from 0 to 1 of the light behind
// the rear polarizer, angles in degrees.

// The cell's curve: a logistic step in the voltage, T = L(U) = 1 / (1 + exp((U - U50) / w)),
// scaled so that 0 V passes all the light and the drive's full 5 V none. U50 and w follow from
// the two points the curve is given by: 90 % at the threshold, 10 % near saturation.
inline constexpr double TnThresholdVoltage = 1.5;    // U90: the light has fallen to 90 %
inline constexpr double TnSaturationVoltage = 2.7;   // U10: 10 % is left
inline constexpr double TnFullVoltage = 5.0;         // the drive's maximum: no light at all

double TnTransmission(double volts);
// The inverse: the voltage that lets that share through, 0 V for 1 and 5 V for 0.
double TnVoltageFor(double transmission);

// Malus's law: the share of linearly polarized light a polarizer passes whose axis makes the
// angle phi with the light's plane of polarization, cos²(phi).
double MalusTransmission(double phiDegrees);
