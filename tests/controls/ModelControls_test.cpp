/*
 * Sets the models' controls by name and text value, and checks what arrives in the ControlState.
 * SetControl takes one control and returns an empty string or an error message; FinishControls
 * then checks the controls together, for limits that depend on more than one of them. The tests
 * walk the whole table for round trips and unique names, and pin the exact wording of errors.
 */
#include "ModelControls.h"

#include <QStringList>
#include <gtest/gtest.h>

// Every control takes each end of its range and reads back what it was given: the table's
// writers and readers reach the same field.
TEST(ModelControls, EveryControlReadsBackBothEndsOfItsRange)
{
    for (DisplayKind kind : AllDisplayKinds) {
        for (const NamedControl &control : ControlsOf(kind)) {
            for (int value : {control.range.minimum, control.range.maximum}) {
                // A fresh state for each value, so that the maximum is not read back beside what
                // the minimum left.
                ControlState state;
                ASSERT_EQ(SetControl(kind, state, QLatin1String(control.name), QString::number(value)), QString());
                ASSERT_EQ(FinishControls(state), QString()) << control.name;
                EXPECT_EQ(control.read(state), value) << control.name;
            }
        }
    }
}

TEST(ModelControls, NamesAreUniqueAcrossTheModels)
{
    // One list for all models, so a name used by two of them fails as well as one repeated within
    // a model.
    QStringList names;
    for (DisplayKind kind : AllDisplayKinds)
        for (const NamedControl &control : ControlsOf(kind)) {
            EXPECT_FALSE(names.contains(QLatin1String(control.name))) << control.name;
            names << QLatin1String(control.name);
        }
}

TEST(ModelControls, ErrorsNameTheControlAndItsRange)
{
    struct Case {
        DisplayKind kind;
        const char *name, *value, *error;
    };
    const Case cases[] = {
        {DisplayKind::Lcd, "LCDLightProgress", "6", "LCDLightProgress takes a whole number from 0 to 5, not \"6\""},
        {DisplayKind::Plasma, "HideRibs", "yes", "HideRibs takes a whole number from 0 to 1, not \"yes\""},
        {DisplayKind::Tube, "AblenkungSpeedTrack", "0", "AblenkungSpeedTrack takes a whole number from 1 to 1000, not \"0\""},
        {DisplayKind::Plasma, "Nope", "1",
         "the plasma has no control \"Nope\"; its controls are PlasmaPixelsX, PlasmaPixelsY, HideRibs, "
         "showCaptionsPlasma, PlasmaTranslateLayers, GreyLevelR, GreyLevelG, GreyLevelB, SubfieldTimeline"},
        {DisplayKind::Plasma, "GreyLevelG", "256", "GreyLevelG takes a whole number from 0 to 255, not \"256\""},
    };
    for (const Case &c : cases) {
        ControlState state;
        EXPECT_EQ(SetControl(c.kind, state, QLatin1String(c.name), QLatin1String(c.value)), QLatin1String(c.error));
    }

    // The fields are set directly, past SetControl, so just FinishControls can object: first to
    // two tubes chosen at once, then to 30 where the television tube ends at 29.
    ControlState both;
    both.braunBtn = true;
    both.tvBtn = true;
    EXPECT_FALSE(FinishControls(both).isEmpty());
    ControlState wide;
    wide.tvBtn = true;
    wide.tube.horizontal = 30;
    EXPECT_EQ(FinishControls(wide), QStringLiteral("horizontalTrack takes a whole number from -29 to 29 on the television tube, not 30"));
}

TEST(ModelControls, EachGreyLevelReachesItsOwnChannel)
{
    const struct {
        const char *name;
        int channel;
    } cases[] = {{"GreyLevelR", 0}, {"GreyLevelG", 1}, {"GreyLevelB", 2}};
    for (const auto &c : cases) {
        ControlState state;
        ASSERT_EQ(SetControl(DisplayKind::Plasma, state, QLatin1String(c.name), QStringLiteral("5")), QString());
        // The two channels not named must keep their starting value of 255.
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(state.plasma.greyLevels[channel], channel == c.channel ? 5 : 255) << c.name << " channel " << channel;
    }
}
