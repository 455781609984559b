/*
 * Checks how pose numbers become text: at most fifteen significant digits, no trailing zeros,
 * scientific notation for very small and very large values, and the decimal separator the caller
 * passes. The last test formats a whole initial pose.
 */
#include "PoseReadout.h"

#include <gtest/gtest.h>

TEST(FormatGeneral, FifteenSignificantDigitsFixedOrScientific)
{
    struct Case {
        double value;
        const char *text;
    };
    // Fixed notation reaches down to 0.00001 and up to fifteen integer digits; 0.0000099 and 1E15
    // lie just beyond. The float 0.9 widened to double is about 0.89999997615814209, which fifteen
    // digits cut to 0.899999976158142.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {static_cast<double>(0.9f), "0.899999976158142"},
        {-12, "-12"},
        {90, "90"},
        {1.5e-6, "1.5E-6"},
        {0.00001, "0.00001"},
        {0.000015, "0.000015"},
        {0.0000099, "9.9E-6"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {-1234567890123456, "-1.23456789012346E15"},
        {-17.5, "-17.5"},
        {static_cast<double>(-0.1f), "-0.100000001490116"},
        {2.5, "2.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatGeneral(c.value, '.').toStdString(), c.text) << c.value;
}

TEST(FormatGeneral, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatGeneral(-17.5, ',').toStdString(), "-17,5");
    EXPECT_EQ(FormatGeneral(1.5e-6, ',').toStdString(), "1,5E-6");
    EXPECT_EQ(FormatGeneral(100, ',').toStdString(), "100");
}

TEST(PoseReadoutText, TheTubesInitialPose)
{
    EXPECT_EQ(PoseReadoutText(InitialPose(DisplayKind::Tube), '.').toStdString(),
              "Positions and Orientation:\n\rRotation X: 0\n\rRotation Y: 0\n\rRotation Z: 0\n\r"
              "Translation X: 0\n\rTranslation Y: 0\n\rTranslation Z: -12\n\rScalation: 0.899999976158142");
}
