#include "LiquidCrystalCell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The curve written out anew from its definition: a logistic through 90 % at 1.5 V and 10 % at
// 2.7 V, so centred on 2.1 V with a width of 0.6 V / ln 9, then stretched to pass 1 at 0 V and 0
// at 5 V.
double Logistic(double volts)
{
    return 1 / (1 + std::exp((volts - 2.1) * std::log(9.0) / 0.6));
}

double Expected(double volts)
{
    return (Logistic(volts) - Logistic(5)) / (Logistic(0) - Logistic(5));
}

} // namespace

TEST(TnCurve, NormallyWhiteWithItsThresholdAndDarkAboveThreeAndAHalfVolts)
{
    struct Case {
        double volts, transmission, tolerance;
    };
    const Case cases[] = {
        {0, 1, 0},  {0.8, 0.992, 0.001}, {1.5, 0.900, 0.001}, {2.1, 0.500, 0.001},
        {2.7, 0.100, 0.001}, {3.5, 0.0059, 0.0002}, {5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.volts);
        EXPECT_NEAR(TnTransmission(c.volts), c.transmission, c.tolerance + 1e-12);
        EXPECT_NEAR(TnTransmission(c.volts), Expected(c.volts), 1e-12);
    }
    // Falling all the way: more voltage never lets more light through.
    for (double volts = 0; volts < 5; volts += 0.01)
        EXPECT_GE(TnTransmission(volts), TnTransmission(volts + 0.01)) << volts;
}

TEST(TnCurve, TheInverseGivesBackTheVoltage)
{
    for (double volts : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0})
        EXPECT_NEAR(TnVoltageFor(TnTransmission(volts)), volts, 1e-6) << volts;
    struct Case {
        double transmission, volts;
    };
    for (const Case &c : {Case{1, 0}, Case{0, 5}, Case{1.2, 0}, Case{-0.1, 5}})
        EXPECT_DOUBLE_EQ(TnVoltageFor(c.transmission), c.volts) << c.transmission;
}

TEST(Malus, PassesTheSquareOfTheCosine)
{
    struct Case {
        double phi, transmission;
    };
    for (const Case &c : {Case{0, 1}, Case{30, 0.75}, Case{45, 0.5}, Case{60, 0.25}, Case{90, 0}})
        EXPECT_NEAR(MalusTransmission(c.phi), c.transmission, 1e-12) << c.phi;
}
