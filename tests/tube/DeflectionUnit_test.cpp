/*
 * Checks the colours of the four deflection boxes for electrodes (first argument 0) and coils (1).
 * The calls pass the horizontal position and its maximum, then the vertical pair, and
 * ExpectColours compares box by box, naming the case and the box in a failure.
 */
#include "DeflectionUnit.h"

#include <gtest/gtest.h>

namespace {

void ExpectColours(const std::array<TubeColour, 4> &actual, const std::array<TubeColour, 4> &expected,
                   const char *what)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].red, expected[i].red, 1e-6) << what << " box " << i;
        EXPECT_NEAR(actual[i].green, expected[i].green, 1e-6) << what << " box " << i;
        EXPECT_NEAR(actual[i].blue, expected[i].blue, 1e-6) << what << " box " << i;
        EXPECT_EQ(actual[i].alpha, 1) << what << " box " << i;
    }
}

constexpr TubeColour Grey{0.5f, 0.5f, 0.5f, 1};
constexpr TubeColour Olive{0.5f, 0.5f, 0, 1};
constexpr TubeColour Blue{0, 0, 1, 1};
constexpr TubeColour Yellow{1, 1, 0, 1};
constexpr TubeColour Green{0, 1, 0, 1};
constexpr TubeColour Red{1, 0, 0, 1};

} // namespace

// Boxes in the order upper, lower, side +z, side -z.
TEST(DeflectionUnitColours, Electrodes)
{
    ExpectColours(DeflectionUnitColours(0, 0, 100, 0, 100), {Grey, Grey, Grey, Grey}, "at rest");
    // The beam bends towards the blue electrode.
    ExpectColours(DeflectionUnitColours(0, 0, 89, 89, 89), {Blue, Yellow, Grey, Grey}, "v at maximum");
    ExpectColours(DeflectionUnitColours(0, 0, 100, -100, 100), {Yellow, Blue, Grey, Grey}, "v at minimum");
    ExpectColours(DeflectionUnitColours(0, 29, 29, 0, 89), {Grey, Grey, Yellow, Blue}, "h at maximum");
    // Checks the blend between the end colours: -50 / 100 = -0.5, so the +z box has red and green
    // at 0.5 - 0.25 = 0.25 and blue at 0.5 + 0.25 = 0.75, and the -z box is its mirror image.
    ExpectColours(DeflectionUnitColours(0, -50, 100, 0, 100),
                  {Grey, Grey, {0.25f, 0.25f, 0.75f, 1}, {0.75f, 0.75f, 0.25f, 1}}, "h half way down");
}

TEST(DeflectionUnitColours, CoilsSwapThePairs)
{
    ExpectColours(DeflectionUnitColours(1, 0, 100, 0, 100), {Olive, Olive, Olive, Olive}, "at rest");
    // Horizontal deflection colours the upper and lower boxes here, where with electrodes it
    // colours the two side boxes.
    ExpectColours(DeflectionUnitColours(1, 100, 100, 0, 100), {Green, Red, Olive, Olive}, "h at maximum");
    ExpectColours(DeflectionUnitColours(1, 0, 29, 89, 89), {Olive, Olive, Green, Red}, "v at maximum");
    ExpectColours(DeflectionUnitColours(1, -29, 29, -89, 89), {Red, Green, Red, Green}, "both at minimum");
}
