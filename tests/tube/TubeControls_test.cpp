/*
 * Pins the functions behind the tube's controls: track ranges, label and button texts, and the
 * automatic sweep of the beam. They get positions, limits and switches as arguments, so the tests
 * need no window and mostly run through tables of cases. The last test feeds NextAutoDeflection
 * its own result again and again, as a sweep over many ticks does.
 */
#include "TubeControls.h"

#include <gtest/gtest.h>

TEST(DeflectionTrackRange, FollowsTheTubeKind)
{
    EXPECT_EQ(DeflectionTrackRange(DeflectionAxis::Horizontal, true), (TrackRange{-100, 100}));
    EXPECT_EQ(DeflectionTrackRange(DeflectionAxis::Vertical, true), (TrackRange{-100, 100}));
    EXPECT_EQ(DeflectionTrackRange(DeflectionAxis::Horizontal, false), (TrackRange{-29, 29}));
    EXPECT_EQ(DeflectionTrackRange(DeflectionAxis::Vertical, false), (TrackRange{-89, 89}));
}

// The percentage is position * 100 / maximum, rounded to the nearest whole number. With a maximum
// of 89, 45 gives 50.56 and so 51, which cutting off would miss; -44 gives -49.44 and so -49,
// which rounding down would miss.
TEST(DeflectionLabelText, PercentOfTheKindsMaximum)
{
    struct Case {
        DeflectionAxis axis;
        int position;
        bool braunTube;
        const char *expected;
    };
    const Case cases[] = {
        {DeflectionAxis::Horizontal, -37, true, "Beam Deflection horizontal: -37%"},
        {DeflectionAxis::Horizontal, 100, true, "Beam Deflection horizontal: 100%"},
        {DeflectionAxis::Horizontal, 0, false, "Beam Deflection horizontal: 0%"},
        {DeflectionAxis::Horizontal, 10, false, "Beam Deflection horizontal: 34%"},    // 34.48
        {DeflectionAxis::Horizontal, -29, false, "Beam Deflection horizontal: -100%"},
        {DeflectionAxis::Horizontal, 1, false, "Beam Deflection horizontal: 3%"},      // 3.45
        {DeflectionAxis::Vertical, -100, true, "Beam Deflection Vertical: -100%"},
        {DeflectionAxis::Vertical, 1, false, "Beam Deflection Vertical: 1%"},          // 1.12
        {DeflectionAxis::Vertical, 45, false, "Beam Deflection Vertical: 51%"},        // 50.56
        {DeflectionAxis::Vertical, -44, false, "Beam Deflection Vertical: -49%"},      // -49.44
        {DeflectionAxis::Vertical, 89, false, "Beam Deflection Vertical: 100%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeflectionLabelText(c.axis, c.position, c.braunTube), QString::fromUtf8(c.expected))
            << c.position;
}

TEST(CaptionCheckBoxText, NameWhenTickedNumberOtherwise)
{
    struct Case {
        CaptionCheckBox box;
        const char *ticked;
        const char *unticked;
    };
    const Case cases[] = {
        {CaptionCheckBox::Kathode, "Cathode", "1"},
        {CaptionCheckBox::Anode, "Anode", "2"},
        {CaptionCheckBox::Ablenkung, "Electrodes", "3"},
        {CaptionCheckBox::Leuchtschirm, "Fluorescent Screen", "4"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CaptionCheckBoxText(c.box, true), QString::fromUtf8(c.ticked));
        EXPECT_EQ(CaptionCheckBoxText(c.box, false), QString::fromUtf8(c.unticked));
    }
}

// The argument is the present state, so a tube that is on offers to turn off.
TEST(PowerButtonText, SaysWhatTheNextClickDoes)
{
    EXPECT_EQ(PowerButtonText(true), QStringLiteral("Turn Off!"));
    EXPECT_EQ(PowerButtonText(false), QStringLiteral("Turn On!"));
}

TEST(NextAutoDeflection, SweepsRowsTopToBottomAndStartsOver)
{
    struct Case {
        const char *what;
        int h, hMin, hMax, v, vMin, vMax, step;
        DeflectionPositions expected;
    };
    // Steps are cut at the limits: 98 + 3 becomes 100 and -88 - 5 becomes -89. The end of a row or
    // of the picture is therefore hit exactly, whatever the step, and the next tick starts a new
    // row or goes back to the top.
    const Case cases[] = {
        {"along the row", -100, -100, 100, 40, -100, 100, 1, {-99, 40}},
        {"step stops at the row's end", 98, -100, 100, 40, -100, 100, 3, {100, 40}},
        {"row end: back and one row down", 100, -100, 100, 40, -100, 100, 3, {-100, 37}},
        {"last step down stops at the bottom", 29, -29, 29, -88, -89, 89, 5, {-29, -89}},
        {"after the last row back to the top", 29, -29, 29, -89, -89, 89, 1, {-29, 89}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextAutoDeflection(c.h, c.hMin, c.hMax, c.v, c.vMin, c.vMax, c.step), c.expected) << c.what;
}

TEST(NextAutoDeflection, BraunRowWithStepOneTakes201Ticks)
{
    // Starts at the top left, the state the sweep returns to after its last row.
    DeflectionPositions p{-100, 100};
    int ticks = 0;
    // The body has to run before the test, since the starting row is itself 100.
    do {
        p = NextAutoDeflection(p.horizontal, -100, 100, p.vertical, -100, 100, 1);
        ++ticks;
    } while (p.vertical == 100);
    // 200 ticks lead from -100 to 100, and one more goes back to the row's start and down to 99.
    EXPECT_EQ(ticks, 201);
    EXPECT_EQ(p, (DeflectionPositions{-100, 99}));
}
