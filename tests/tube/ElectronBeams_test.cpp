#include "ElectronBeams.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectPoint(const ScreenPoint &actual, float y, float z, const char *what)
{
    EXPECT_NEAR(actual.y, y, Tolerance) << what;
    EXPECT_NEAR(actual.z, z, Tolerance) << what;
}

} // namespace

TEST(BraunLandingPoint, PerCentOfTheHalfScreen)
{
    ExpectPoint(BraunLandingPoint(0, 0), 0, 0, "centre");
    // Up and towards -z: the upper right corner seen from in front of the screen.
    ExpectPoint(BraunLandingPoint(100, 100), 4, -4, "corner");
    ExpectPoint(BraunLandingPoint(-37, 1), 0.04f, 1.48f, "one step up");
}

TEST(TelevisionLandingPoint, DeltaTriadsOnAlternatingRows)
{
    struct Case {
        int h, v;
        Gun gun;
        float y, z;
    };
    const Case cases[] = {
        // Even row.
        {0, 0, Gun::Blue, 0.0222f, 0.0444f},
        {0, 0, Gun::Red, -0.0222f, 0.0667f},
        {0, 0, Gun::Green, -0.0222f, 0.0222f},
        // Odd rows sit half a column towards -z.
        {0, 1, Gun::Blue, 0.0667f, -0.0222f},
        {0, 1, Gun::Red, 0.0222f, 0},
        {0, 1, Gun::Green, 0.0222f, -0.0444f},
        {0, -1, Gun::Blue, -0.0222f, -0.0222f},
        // Lower right corner seen from in front.
        {29, -89, Gun::Blue, -3.9333f, -3.8889f},
        {29, -89, Gun::Red, -3.9778f, -3.8667f},
        {29, -89, Gun::Green, -3.9778f, -3.9111f},
        // Upper left corner: the top row's blue dot just touches the screen's edge.
        {-29, 89, Gun::Blue, 3.9778f, 3.8444f},
        // The scene limits nothing: a Braun tube position lands off the screen.
        {80, 0, Gun::Blue, 0.0222f, -10.6222f},
    };
    for (const Case &c : cases) {
        const ScreenPoint p = TelevisionLandingPoint(c.gun, c.h, c.v);
        EXPECT_NEAR(p.y, c.y, Tolerance) << c.h << ", " << c.v << " gun " << static_cast<int>(c.gun);
        EXPECT_NEAR(p.z, c.z, Tolerance) << c.h << ", " << c.v << " gun " << static_cast<int>(c.gun);
    }
}

TEST(TelevisionLandingPoint, EveryDotOfTheTelevisionRangeIsOnTheScreen)
{
    const float dotRadius = 1.0f / 45;
    for (int h = -29; h <= 29; ++h)
        for (int v = -89; v <= 89; ++v)
            for (Gun gun : {Gun::Blue, Gun::Red, Gun::Green}) {
                const ScreenPoint p = TelevisionLandingPoint(gun, h, v);
                ASSERT_LE(std::abs(p.y) + dotRadius, 4 + Tolerance) << h << ", " << v;
                ASSERT_LE(std::abs(p.z) + dotRadius, 4 + Tolerance) << h << ", " << v;
            }
}

TEST(GunColours, DotsAndColouredBeams)
{
    struct Case {
        Gun gun;
        int r, g, b;
        TubeColour dot;
        TubeColour beam;
    };
    const Case cases[] = {
        // Blue dots run three times as fast: 34 is already past full (GL clamps).
        {Gun::Blue, 100, 100, 34, {0, 0, 1.02f, 1}, {0, 0, 0.34f, 1}},
        {Gun::Blue, 100, 100, 100, {0, 0, 3, 1}, {0, 0, 1, 1}},
        {Gun::Red, 50, 100, 100, {0.5f, 0, 0, 1}, {0.5f, 0, 0, 1}},
        {Gun::Green, 100, 20, 100, {0, 0.2f, 0, 1}, {0, 0.2f, 0, 1}},
        {Gun::Green, 0, 0, 0, {0, 0, 0, 1}, {0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        const TubeColour dot = DotColour(c.gun, c.r, c.g, c.b);
        const TubeColour beam = ColouredBeamColour(c.gun, c.r, c.g, c.b);
        EXPECT_NEAR(dot.red, c.dot.red, Tolerance);
        EXPECT_NEAR(dot.green, c.dot.green, Tolerance);
        EXPECT_NEAR(dot.blue, c.dot.blue, Tolerance);
        EXPECT_NEAR(beam.red, c.beam.red, Tolerance);
        EXPECT_NEAR(beam.green, c.beam.green, Tolerance);
        EXPECT_NEAR(beam.blue, c.beam.blue, Tolerance);
    }
}

TEST(TelevisionLandingPoint, TheAnodeVoltageMovesTheTriadsCentreAndKeepsItsDots)
{
    for (const auto &[h, v] : {std::pair{29, -89}, std::pair{-10, 45}, std::pair{3, 0}})
        for (const double factor : {0.4, 0.5, 2.0})
            for (Gun gun : {Gun::Blue, Gun::Red, Gun::Green}) {
                const ScreenPoint centreAtReference = TelevisionLandingPoint(Gun::Blue, h, v);
                const ScreenPoint atReference = TelevisionLandingPoint(gun, h, v);
                const ScreenPoint moved = TelevisionLandingPoint(gun, h, v, factor);
                // The blue dot sits 4/180 above the centre.
                const float centreY = centreAtReference.y - 4.0f / 180;
                const float centreZ = centreAtReference.z;
                EXPECT_NEAR(moved.y, centreY * factor + (atReference.y - centreY), Tolerance) << h << ", " << v;
                EXPECT_NEAR(moved.z, centreZ * factor + (atReference.z - centreZ), Tolerance) << h << ", " << v;
            }
    // The Braun tube's beam moves as a whole.
    ExpectPoint(BraunLandingPoint(100, -50, 0.5), -1, -2, "half");
}
