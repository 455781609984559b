/*
 * Checks how a grey level becomes light in a 20,000 us period of eight subfields, each an address
 * phase followed by sustain pulses. Levels are first taken apart into weights, then the subfields
 * are walked in order to pin their times, and the same schedule is asked what happens at a given
 * moment. The last test follows one cell's voltage steps to see when it discharges. The tests
 * share no state.
 */
#include "PlasmaSubfields.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(PlasmaSubfields, AGreyLevelLightsTheSubfieldsOfItsBits)
{
    const struct {
        int grey;
        std::vector<int> litWeights;
        // Weight 1 sustains for 20 us, so each grey step adds 0.001: level 200 glows for 4000 us,
        // a share of 0.2.
        double glowShare;  // of the 20 ms period
    } cases[] = {
        {0, {}, 0},
        {1, {1}, 0.001},
        {5, {1, 4}, 0.005},
        {128, {128}, 0.128},
        {200, {8, 64, 128}, 0.2},
        {255, {1, 2, 4, 8, 16, 32, 64, 128}, 0.255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grey);
        std::vector<int> weights;
        for (const int subfield : LitSubfields(c.grey))
            weights.push_back(SubfieldWeight(subfield));
        // Comparing vectors fixes the order too: the lowest weight comes first.
        EXPECT_EQ(weights, c.litWeights);
        EXPECT_NEAR(GlowShare(c.grey), c.glowShare, 1e-12);
        EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), c.grey) << "the weights sum to the grey level";
    }
}

// The subfields fill the period without a gap, each sustain phase as long as its pulses, the
// pulses in proportion to the weight.
TEST(PlasmaSubfields, SubfieldsFillThePeriodWithSustainInProportionToTheWeight)
{
    double expectedStart = 0;
    for (int subfield = 0; subfield < SubfieldCount; ++subfield) {
        SCOPED_TRACE(subfield);
        const SubfieldSpan span = SubfieldTiming(subfield);
        EXPECT_DOUBLE_EQ(span.start, expectedStart);
        EXPECT_DOUBLE_EQ(span.sustainStart - span.start, AddressPhaseUs);
        EXPECT_EQ(SustainPulses(subfield), 8 << subfield);
        // Two pulses make one cycle, and halving loses nothing because 8 << subfield is even:
        // subfield 0 has 8 pulses, so 4 cycles of 5 us.
        EXPECT_DOUBLE_EQ(span.end - span.sustainStart, SustainPulses(subfield) / 2 * SustainCycleUs);
        expectedStart = span.end;
    }
    // Eight address phases take 14,900 us and 1020 sustain cycles 5100 us, which together use up
    // the period.
    EXPECT_DOUBLE_EQ(expectedStart, PicturePeriodUs);
    EXPECT_DOUBLE_EQ(AddressPhaseUs, 1862.5);
}

TEST(PlasmaSubfields, ATimeFallsInOneSubfieldAndPhaseAndTheCellGlowsOnlyInLitSustain)
{
    // A phase includes its start but not its end, so the cases sit on both sides of 1862.5 and
    // 1882.5. Times outside the period wrap, negative ones too: -19,999 counts as 1 us.
    const struct {
        double timeUs;
        int subfield;
        SubfieldPhase phase;
        bool glowsAtFive;  // grey level 5: weights 1 and 4
    } cases[] = {
        {0, 0, SubfieldPhase::Address, false},
        {1862.4, 0, SubfieldPhase::Address, false},
        {1862.5, 0, SubfieldPhase::Sustain, true},
        {1882.4, 0, SubfieldPhase::Sustain, true},
        {1882.5, 1, SubfieldPhase::Address, false},
        {3760, 1, SubfieldPhase::Sustain, false},
        {3785 + 1862.5 + 1, 2, SubfieldPhase::Sustain, true},
        {19999.9, 7, SubfieldPhase::Sustain, false},
        {20000 + 1862.5 + 1, 0, SubfieldPhase::Sustain, true},  // the next period
        {-20000 + 1, 0, SubfieldPhase::Address, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.timeUs);
        const PeriodMoment moment = MomentAt(c.timeUs);
        EXPECT_EQ(moment.subfield, c.subfield);
        EXPECT_EQ(moment.phase, c.phase);
        EXPECT_EQ(CellGlowsAt(5, c.timeUs), c.glowsAtFive);
    }
}

// The memory: sustain pulses alone stay below the firing voltage; a written cell's wall charge
// lifts every one of them above it, and each discharge turns the wall charge round for the next.
TEST(PlasmaSubfields, OnlyAWrittenCellFiresOnTheSustainPulses)
{
    ASSERT_LT(SustainVoltage, FiringVoltage);
    ASSERT_GE(SustainVoltage + WallVoltageAfterDischarge, FiringVoltage);
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written);
        int sustainDischarges = 0;
        bool addressDischarge = false;
        for (const VoltageStep &step : SubfieldVoltage(written, 4)) {
            // Steps after the scan slot with no voltage applied are not counted as pulses, but the
            // voltage checks below still cover them.
            const bool sustainPulse = step.start >= ScanSlotUs && step.applied != 0;
            if (step.start < ScanSlotUs)
                addressDischarge |= step.discharges;
            else if (sustainPulse)
                sustainDischarges += step.discharges;
            if (step.discharges) {
                // Magnitudes are compared so that either polarity counts. A discharge has to leave
                // the gas below the firing voltage, which ends it.
                EXPECT_GE(std::abs(step.gasBefore), FiringVoltage);
                EXPECT_LT(std::abs(step.gasAfter), FiringVoltage);
            } else {
                EXPECT_LT(std::abs(step.gasBefore), FiringVoltage);
            }
        }
        EXPECT_EQ(addressDischarge, written);
        EXPECT_EQ(sustainDischarges, written ? 8 : 0);
    }
}
