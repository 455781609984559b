/*
 * Checks the sentences that put a model's state into words, by comparing them whole with the
 * expected text. A table of cases changes a starting ControlState, and ModelDescription turns it,
 * together with a pose and a mark, into text. That text is made of the model's own sentences, then
 * the view's, then the selected part's if the model drawn has one. The first test covers the
 * model's sentences and borrows the view's from ViewDescription, which the second test checks by
 * itself; the third covers the selected part.
 */
#include "ModelDescription.h"

#include "LcdParts.h"
#include "PartMarks.h"
#include "TubeParts.h"
#include "ViewPresets.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// One state and its text. The function changes a state that is otherwise as the program starts it,
// so a case lists just what differs, and the expected text leaves out the view, which the loop
// adds.
struct Case {
    const char *what;
    DisplayKind kind;
    std::function<void(ControlState &)> set;
    const char *expected;
};

TubeOptions Tube(std::function<void(TubeOptions &)> set)
{
    TubeOptions options;
    set(options);
    return options;
}

} // namespace

TEST(ModelDescription, SaysWhatEachModelShowsForItsControls)
{
    const Case cases[] = {
        {"the tube as the panel starts", DisplayKind::Tube, [](ControlState &) {},
         "A Braun tube: one electron beam, bent by the electric field between deflection plates. The power is off: "
         "the cathode gives off no electrons. The deflection is off: a beam would land in the middle of the screen."},
        {"coils, the beam on the screen, right and down", DisplayKind::Tube,
         [](ControlState &s) {
             // Kind 1 is the coils; the starting kind is the plates. The signs of the two tracks
             // choose the words: a positive horizontal is right, and a negative vertical is down,
             // so -20 reads as 20 % towards the bottom edge.
             s.tube.deflectionKind = 1;
             s.tube.powerOn = true;
             s.tube.horizontal = 40;
             s.tube.vertical = -20;
         },
         "A Braun tube: one electron beam, bent by the magnetic field of deflection coils. The power is on: the "
         "electrons fly all the way to the screen. Looking at the screen from in front, the beam lands 40 % of the way to the right "
         "edge and 20 % of the way to the bottom edge."},
        {"the colour tube at its left limit, the beam half way", DisplayKind::Tube,
         [](ControlState &s) {
             s.tube.braunTube = false;
             // Percentages are shares of the track's limit, not the raw values: -30 of 30 is 100 %
             // to the left, and 45 of 90 is 50 % to the top.
             s.tube.horizontalMax = 30;
             s.tube.horizontal = -30;
             s.tube.verticalMax = 90;
             s.tube.vertical = 45;
             s.tube.powerOn = true;
             // At progress 2 the electrons have reached the deflection unit but not the screen, so
             // the text says where a beam would land, not where it lands.
             s.tube.beamProgress = 2;
         },
         "A colour television tube: three electron beams, for red, green and blue, bent by the electric field "
         "between deflection plates. The power is on: the electrons have come as far as the deflection unit. Looking at the screen "
         "from in front, a beam would land 100 % of the way to the left edge and 50 % of the way to the top edge."},
        {"the colour tube off, and on behind its shadow mask", DisplayKind::Tube,
         [](ControlState &s) { s.tube.braunTube = false; },
         "A colour television tube: three electron beams, for red, green and blue, bent by the electric field "
         "between deflection plates. The power is off: the cathodes give off no electrons. The deflection is off: a beam "
         "would land in the middle of the screen."},
        {"the colour tube on behind its shadow mask", DisplayKind::Tube,
         [](ControlState &s) {
             s.tube.braunTube = false;
             s.tube.powerOn = true;
             s.tube.shadowMask = true;
             // The horizontal limit is not lowered here as it is in the case with 30, so a track
             // of 10 reads as 10 %. The vertical track stays at 0, which gives "in the middle from
             // top to bottom".
             s.tube.horizontal = 10;
         },
         "A colour television tube: three electron beams, for red, green and blue, bent by the electric field "
         "between deflection plates. The power is on: the electrons fly all the way to the screen. Looking at the screen "
         "from in front, the beams land 10 % of the way to the right edge and in the middle from top to bottom. The shadow "
         "mask hangs before the screen: each beam reaches its holes from its own direction and so lands only on dots of its "
         "own colour; the mask stops the rest of the electrons."},
        {"the tube on, the beam not drawn, deflected upwards only", DisplayKind::Tube,
         [](ControlState &s) {
             s.tube.powerOn = true;
             // At progress 0 the power is on but nothing of the beam is drawn. This must read
             // differently from the power being off, and the landing place is again put as "would
             // land".
             s.tube.beamProgress = 0;
             s.tube.vertical = 100;
         },
         "A Braun tube: one electron beam, bent by the electric field between deflection plates. The power is on; "
         "the electrons' way is not shown yet. Looking at the screen from in front, a beam would land in the middle from left to "
         "right and 100 % of the way to the top edge."},
        {"twice the anode voltage: plates bend the beam half as far, coils 1/√2 as far", DisplayKind::Tube,
         [](ControlState &s) {
             s.tube.powerOn = true;
             // Magnetic deflection goes with one over the square root of the voltage. At twice the
             // voltage a full track of 100 gives 100 / √2 = 70.7, shown as 71 %; plates would give
             // 50 %.
             s.tube.anodeVoltage = 4000;
             s.tube.horizontal = 100;
             s.tube.vertical = 100;
             s.tube.deflectionKind = 1;
         },
         "A Braun tube: one electron beam, bent by the magnetic field of deflection coils. The power is on: the "
         "electrons fly all the way to the screen. Looking at the screen from in front, the beam lands 71 % of the way to the right "
         "edge and 71 % of the way to the top edge."},
        {"half the anode voltage: plates bend the beam off the screen", DisplayKind::Tube,
         [](ControlState &s) {
             s.tube.powerOn = true;
             // Electric deflection goes with one over the voltage, so at half the voltage a track
             // of 60 counts as 120 % of the way to the edge. Past 100 % the beam misses the
             // screen, and the text names the funnel instead of a percentage.
             s.tube.anodeVoltage = 1000;
             s.tube.vertical = 60;
         },
         "A Braun tube: one electron beam, bent by the electric field between deflection plates. The power is on: the "
         "electrons fly all the way to the screen. The beam is bent beyond the screen and hits the glass of the funnel."},
        {"the LCD as the panel starts", DisplayKind::Lcd, [](ControlState &) {},
         "One pixel of a liquid crystal display, its layers taken apart; subpixels shown: green. The backlight is "
         "off: no light passes. Brightness values, where 0 stands for full voltage and 100 for none: the green subpixel at 0: the crystal leaves the light "
         "unturned, and the front polarizer absorbs it: no light leaves."},
        {"at 0, the light all the way through: none leaves", DisplayKind::Lcd,
         [](ControlState &s) {
             s.lcd.turnedOn = true;
             // Step 5 is the last stage of the light's way, at the front polarizer. The green
             // value is left at its start of 0, so the light is absorbed there although the
             // backlight is on.
             s.lcd.lightProgress = 5;
         },
         "One pixel of a liquid crystal display, its layers taken apart; subpixels shown: green. The coloured "
         "light has reached the front polarizer. Brightness values, where 0 stands for full voltage and 100 for none: the green subpixel at 0: the crystal "
         "leaves the light unturned, and the front polarizer absorbs it: no light leaves."},
        {"red and blue, the light all the way through", DisplayKind::Lcd,
         [](ControlState &s) {
             s.lcd.showPixelR = true;
             s.lcd.showPixelG = false;
             s.lcd.showPixelB = true;
             s.lcd.turnedOn = true;
             s.lcd.lightProgress = 5;
             // The turn is 90° × 45 / 100 = 40.5°. The drawn height follows the value itself, 45
             // %, while Malus's law gives sin² 40.5° = 0.42. The text states both, because they
             // agree just at the ends, as the blue subpixel at 100 shows.
             SetValue(s.lcd, SubpixelKind::Red, 45);
             SetValue(s.lcd, SubpixelKind::Blue, 100);
         },
         "One pixel of a liquid crystal display, its layers taken apart; subpixels shown: red, blue. The coloured "
         "light has reached the front polarizer. Brightness values, where 0 stands for full voltage and 100 for none: the red subpixel at 45: the crystal "
         "turns the light by 40.5°, and the light leaving is drawn 45 % as high as at full value, where Malus's law "
         "would pass 42 %; the blue subpixel at 100: the crystal turns the light by 90°, and the light leaving is "
         "drawn 100 % as high as at full value, where Malus's law would pass 100 %."},
        {"Malus's law and the meter", DisplayKind::Lcd,
         [](ControlState &s) {
             s.lcd.turnedOn = true;
             s.lcd.lightProgress = 5;
             s.lcd.malus = true;
             // Crossed polarizers stand at 90°, so a turn of 30° leaves 60° between the front
             // polarizer and the light's polarization: cos² 60° = 0.25. The same 25.0 % must
             // appear for the light drawn and on the meter. In this mode the subpixel's own value
             // plays no part in the text.
             s.lcd.analyserTurn = 30;
             s.lcd.lightMeter = MeterPlace::Green;
         },
         "One pixel of a liquid crystal display, its layers taken apart; subpixels shown: green. The coloured "
         "light has reached the front polarizer. Malus's law: the crystal is switched fully on and turns nothing; "
         "the front polarizer is turned by 30° from crossed, at 60° to the light's polarization, and the light "
         "leaving is drawn cos² of that, 25.0 %, as high as at full value. The light meter behind the green "
         "subpixel reads 25.0 %."},
        {"no subpixel, the light past the crystal", DisplayKind::Lcd,
         [](ControlState &s) {
             // With the last subpixel hidden there is no value to list, so the text ends after the
             // light's stage. Step 3 is the light just past the crystal.
             s.lcd.showPixelG = false;
             s.lcd.turnedOn = true;
             s.lcd.lightProgress = 3;
         },
         "One pixel of a liquid crystal display; none of its three subpixels is shown. The polarized light has "
         "passed the liquid crystal."},
        {"one plasma pixel as the panel starts", DisplayKind::Plasma, [](ControlState &) {},
         "One plasma pixel, cut open: three gas-filled channels with red, green and blue phosphor between barrier "
         "ribs, display electrodes on the front glass and an address electrode under each channel on the rear "
         "glass. The layers lie together as in a panel. All barrier ribs are shown."},
        {"a grid taken apart, the end ribs hidden", DisplayKind::Plasma,
         [](ControlState &s) {
             s.plasma.pixelsX = 40;
             s.plasma.pixelsY = 3;
             // The track counts hundredths of a length unit: 150 moves each plate by 1.5, which is
             // 25 % of a pixel 6 units wide.
             s.plasma.translateLayers = 150;
             s.plasma.hideRibs = true;
         },
         "A grid of 40 by 3 plasma pixels, cut open, each with a red, a green and a blue channel. The layers are "
         "taken apart: the front plate is lifted and the rear plate lowered, each by 25 % of a pixel's width. The "
         "ribs that close the ends of the channels are hidden, so the channels lie open along their length."},
        {"the subfield timeline at grey levels 5, 0 and 255", DisplayKind::Plasma,
         [](ControlState &s) {
             s.plasma.subfieldTimeline = true;
             // A grey level is the sum of the subfields it is lit in, whose weights double from 1
             // to 128: 5 is 1 + 4, 0 needs none, and 255 needs all eight.
             s.plasma.greyLevels = {5, 0, 255};
         },
         "One plasma pixel, cut open: three gas-filled channels with red, green and blue phosphor between barrier "
         "ribs, display electrodes on the front glass and an address electrode under each channel on the rear "
         "glass. The layers lie together as in a panel. All barrier ribs are shown. Along the bottom a timeline "
         "shows the picture period's eight subfields; the channels glow in the sustain phases of those they are "
         "lit in: red in 1, 4; green in none; blue in 1, 2, 4, 8, 16, 32, 64, 128."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that no case sees the changes of the one before.
        ControlState state;
        c.set(state);
        // The expected texts hold characters outside ASCII, such as the degree sign and the square
        // root, so they are decoded as UTF-8.
        QString expected = QString::fromUtf8(c.expected);
        const ViewPose pose = InitialPose(c.kind);
        // The view's sentence comes from the function that the description should use, so this
        // checks that it is there and in its place, after one space, without repeating its wording
        // in the table.
        expected += QLatin1Char(' ') + ViewDescription(pose, true);
        EXPECT_EQ(ModelDescription(c.kind, state, pose, true, PartMarks::Unmarked).toStdString(), expected.toStdString());
    }
}

TEST(ModelDescription, NamesTheViewButtonsDirectionWholeTurnsApartAndAnyOtherAsTheUsersOwn)
{
    ViewPose pose;
    TurnToPreset(pose, ViewPresetNamed("front"));
    EXPECT_EQ(ViewDescription(pose, true), "Seen from the front, without perspective.");
    // Two whole turns bring the model back to the same direction, so the angles must be compared
    // modulo 360 and the view must still be called the front. The changed flag switches just the
    // words about perspective.
    pose.RotationY += 720;
    pose.TranslationX = 3;  // moving the model leaves the direction as it was
    EXPECT_EQ(ViewDescription(pose, false), "Seen from the front, in perspective.");
    TurnToPreset(pose, ViewPresetNamed("diagonal"));
    EXPECT_EQ(ViewDescription(pose, true), "Seen from above, diagonally from the front left, without perspective.");
    // Half a degree is enough to leave a preset: the name is given for the preset's own direction,
    // not for the nearest one.
    pose.RotationX += 0.5f;
    EXPECT_EQ(ViewDescription(pose, true), "Turned to a view of your own, without perspective.");
}

TEST(ModelDescription, EndsWithTheSelectedPartOfTheModelThatIsDrawn)
{
    ControlState state;
    const ViewPose pose = InitialPose(DisplayKind::Tube);
    // The text without a selection is the base for comparison: selecting a part may add a sentence
    // at the end and change nothing before it.
    const QString plain = ModelDescription(DisplayKind::Tube, state, pose, true, PartMarks::Unmarked);
    EXPECT_EQ(ModelDescription(DisplayKind::Tube, state, pose, true, MarkOf(TubePart::Cathode)),
              plain + " Selected part: Hot Cathode.");
    // The same state serves the LCD, whose fields are still as they start. Here the expected name
    // is read from the table of parts, so the test holds if that part is renamed.
    EXPECT_EQ(ModelDescription(DisplayKind::Lcd, state, pose, true, MarkOf(LcdPart::ColourFilterRed)),
              ModelDescription(DisplayKind::Lcd, state, pose, true, PartMarks::Unmarked) + " Selected part: " +
                  QString::fromUtf8(LcdParts().ByMark(MarkOf(LcdPart::ColourFilterRed))->name) + ".");
    // The colour tube has no single cathode: a mark of the other tube's table names nothing.
    state.tube.braunTube = false;
    EXPECT_FALSE(ModelDescription(DisplayKind::Tube, state, pose, true, MarkOf(TubePart::Cathode)).contains("Selected"));
}
