#include "ElectronPhysics.h"

#include <gtest/gtest.h>

// Speeds worked out apart from the code, from the momentum: p·c = √(T² + 2·T·m·c²) and
// v = p·c² / (T + m·c²), with T = e·U and CODATA 2018's constants.
TEST(ElectronSpeed, RelativisticAndClassicalAgainstWorkedValues)
{
    struct Case {
        double volts;
        double relativistic, classical;  // m/s
    };
    const Case cases[] = {
        {2000, 2.64465e7, 2.65241e7},
        {25000, 9.04898e7, 9.37769e7},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(RelativisticSpeed(c.volts) / c.relativistic, 1, 1e-3) << c.volts << " V";
        EXPECT_NEAR(ClassicalSpeed(c.volts) / c.classical, 1, 1e-3) << c.volts << " V";
    }
    // Far beyond the tube's voltages the classical value passes light; the relativistic one never.
    EXPECT_GT(ClassicalSpeed(1e6), SpeedOfLight);
    EXPECT_LT(RelativisticSpeed(1e6), SpeedOfLight);
}

TEST(Deflection, PlatesAndCoilsFollowTheirLaws)
{
    // l = 25 mm, d = 6 mm, L = 160 mm: y = U·l·L / (2·d·U_A).
    struct PlateCase {
        double plateVolts, anodeVolts, millimetres;
    };
    const PlateCase plates[] = {
        {240, 2000, 40}, {120, 2000, 20}, {240, 4000, 20}, {-60, 1000, -20}, {0, 3000, 0},
    };
    for (const PlateCase &c : plates)
        EXPECT_NEAR(PlateDeflection(c.plateVolts, c.anodeVolts, 0.025, 0.006, 0.160) * 1e3, c.millimetres, 1e-9)
            << c.plateVolts << " V at " << c.anodeVolts << " V";

    // B = 1 mT over b = 40 mm, L = 160 mm: y = L·b·B·√(e/(2·m·U_A)); 42.44 mm at 2 kV (worked apart).
    struct CoilCase {
        double tesla, anodeVolts, millimetres;
    };
    const CoilCase coils[] = {
        {1e-3, 2000, 42.4386}, {0.5e-3, 2000, 21.2193}, {1e-3, 8000, 21.2193}, {-1e-3, 500, -84.8771},
    };
    for (const CoilCase &c : coils)
        EXPECT_NEAR(CoilDeflection(c.tesla, c.anodeVolts, 0.040, 0.160) * 1e3, c.millimetres, 1e-3)
            << c.tesla << " T at " << c.anodeVolts << " V";
}
