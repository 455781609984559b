#include "BeamMeasures.h"
#include "DemonstrationTube.h"
#include "ElectronBeams.h"
#include "TubeGlass.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TubeOptions Braun(int deflectionKind, int horizontal, int vertical, int anodeVoltage)
{
    TubeOptions options;
    options.deflectionKind = deflectionKind;
    options.horizontal = horizontal;
    options.vertical = vertical;
    options.anodeVoltage = anodeVoltage;
    return options;
}

} // namespace

TEST(BeamMeasures, AtTheReferenceVoltageTheBeamLandsWhereTheTracksAlwaysPutIt)
{
    for (Deflector deflector : {Deflector::Plates, Deflector::Coils})
        EXPECT_EQ(DeflectionFactor(deflector, ReferenceAnodeVoltage), 1.0);
    // The full-scale drive of each track lands the beam on the track's old end point.
    struct Case {
        Deflector deflector;
        DeflectionAxis axis;
        bool braunTube;
        double drive;  // volts or amperes
    };
    const Case cases[] = {
        // 40 mm = U·25·160 / (2·6·2000) gives 240 V; the television tube's last column and row
        // sit at 4·29/30 and 4·89/90 scene units.
        {Deflector::Plates, DeflectionAxis::Horizontal, true, 240},
        {Deflector::Plates, DeflectionAxis::Vertical, true, 240},
        {Deflector::Plates, DeflectionAxis::Horizontal, false, 232},
        {Deflector::Plates, DeflectionAxis::Vertical, false, 240 * 89 / 90.0},
        // 40 mm over 42.4386 mm per ampere (1 mT/A over 40 mm, 160 mm to the screen).
        {Deflector::Coils, DeflectionAxis::Vertical, true, 40 / 42.4386},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(FullScaleDrive(c.deflector, c.axis, c.braunTube), c.drive, 1e-4 * c.drive)
            << static_cast<int>(c.deflector) << " " << static_cast<int>(c.axis) << " " << c.braunTube;
}

TEST(BeamMeasures, LandingHeightsForPlatesAndCoils)
{
    struct Case {
        int deflectionKind;  // 0 plates, 1 coils
        int vertical;        // track position, full scale 240 V or 0.9425 A
        int anodeVoltage;
        double drive;        // volts or amperes
        double millimetres;  // worked out from y = U·l·L/(2·d·U_A) or y ∝ I/√U_A
        BeamStop stop;
    };
    const Case cases[] = {
        {0, 50, 2000, 120, 20, BeamStop::Screen},
        {0, 50, 4000, 120, 10, BeamStop::Screen},
        {0, 100, 5000, 240, 16, BeamStop::Screen},
        {0, -25, 1000, -60, -20, BeamStop::Screen},
        {0, 60, 1000, 144, 48, BeamStop::Funnel},
        {0, 100, 1000, 240, 80, BeamStop::Neck},
        {1, 100, 2000, 0.94254, 40, BeamStop::Screen},
        {1, 100, 4000, 0.94254, 40 / std::sqrt(2.0), BeamStop::Screen},
        {1, 50, 500, 0.47127, 40, BeamStop::Screen},
        {1, 100, 500, 0.94254, 80, BeamStop::Neck},
    };
    for (const Case &c : cases) {
        const TubeOptions options = Braun(c.deflectionKind, 0, c.vertical, c.anodeVoltage);
        const BeamMeasures measures = MeasureBeam(options);
        const std::string what = std::to_string(c.deflectionKind) + ", v " + std::to_string(c.vertical) + ", " +
                                 std::to_string(c.anodeVoltage) + " V";
        EXPECT_NEAR(measures.verticalDrive, c.drive, 1e-4 * std::abs(c.drive)) << what;
        EXPECT_NEAR(measures.verticalDeflection * 1e3, c.millimetres, 1e-3) << what;
        EXPECT_EQ(measures.horizontalDeflection, 0) << what;
        EXPECT_EQ(measures.stop, c.stop) << what;
        // The drawn landing point, in the screen's real millimetres, is the measured one.
        const ScreenPoint drawn = BraunLandingPoint(0, c.vertical, DeflectionFactor(options));
        EXPECT_NEAR(drawn.y * MetresPerSceneUnit * 1e3, c.millimetres, 1e-3) << what;
    }
}

TEST(BeamMeasures, RightAndUpArePositiveSeenFromTheFront)
{
    const BeamMeasures measures = MeasureBeam(Braun(0, 25, -75, 2000));
    EXPECT_NEAR(measures.horizontalDeflection * 1e3, 10, 1e-6);
    EXPECT_NEAR(measures.verticalDeflection * 1e3, -30, 1e-6);
    // The screen's right, seen from in front, is -z.
    EXPECT_LT(BraunLandingPoint(25, -75).z, 0);
}

TEST(BeamMeasures, SpeedAndTimeOfFlight)
{
    const BeamMeasures measures = MeasureBeam(Braun(0, 0, 0, 2000));
    EXPECT_NEAR(measures.speed, 2.64465e7, 3e3);
    EXPECT_NEAR(measures.classicalSpeed, 2.65241e7, 3e3);
    // 220 mm from the anode to the screen.
    EXPECT_NEAR(measures.flightTime, 0.220 / 2.64465e7, 1e-12);
}

TEST(StopAtGlass, ABeamOffTheScreenEndsOnTheNeckOrTheFunnel)
{
    struct Case {
        float toY, toZ;
        BeamStop stop;
    };
    const Case cases[] = {
        {4, -4, BeamStop::Screen}, {4.8f, 0, BeamStop::Funnel}, {0, -4.8f, BeamStop::Funnel},
        {-5, 5, BeamStop::Funnel}, {8, 0, BeamStop::Neck}, {0, 16, BeamStop::Neck},
    };
    for (const Case &c : cases) {
        const GlassHit hit = StopAtGlass(DeflectionCentreX, 0, 0, c.toY, c.toZ);
        const std::string what = std::to_string(c.toY) + ", " + std::to_string(c.toZ);
        EXPECT_EQ(hit.stop, c.stop) << what;
        // On the straight path from the deflection centre.
        const float t = (hit.x - DeflectionCentreX) / (8 - DeflectionCentreX);
        EXPECT_NEAR(hit.y, t * c.toY, 1e-4) << what;
        EXPECT_NEAR(hit.z, t * c.toZ, 1e-4) << what;
        // And on the glass: 1 from the axis in the neck, widening to 4 at the screen.
        const float reach = std::max(std::abs(hit.y), std::abs(hit.z));
        switch (c.stop) {
        case BeamStop::Screen: EXPECT_EQ(hit.x, 8) << what; break;
        case BeamStop::Neck: EXPECT_NEAR(reach, 1, 1e-4) << what; EXPECT_LE(hit.x, 0) << what; break;
        case BeamStop::Funnel: EXPECT_NEAR(reach, 1 + 3 * hit.x / 8, 1e-4) << what; EXPECT_GE(hit.x, 0) << what; break;
        }
    }
}
