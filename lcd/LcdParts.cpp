/*
 * Supplies the names and explanations for the parts that the LCD scene marks while drawing. The
 * scene passes MarkOf(part) to its marks before it draws a shape, and LcdScene::Parts hands out
 * this table, whose entries carry the same numbers. ColourFilterOf chooses the mark where it
 * depends on the subpixel. Several texts describe how the scene draws, so a change there can make
 * them untrue: the loop over six molecules turns before it draws, which puts the first at 15
 * degrees of a full 90 and leaves 75 between first and last.
 */
#include "LcdParts.h"

#include <QCoreApplication>

#include <array>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for Qt's translation tools and leaves the English text as
// it is, which lets the array be a compile-time constant, independent of the language chosen at
// run time. The English text is also the lookup key, so rewording one loses its translation until
// the translation files are updated. Adjacent literals join into one string, hence the space
// before most closing quotes. The array takes its size from the entries, and nothing here checks
// that a new LcdPart gets one. Entries follow the enum's order: PolarizerFront has mark 9 and is
// the entry at index 9.
constexpr std::array Parts{
    PartText{MarkOf(LcdPart::LightSource), "light-source", QT_TRANSLATE_NOOP("LcdParts", "Light Source"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The backlight behind the panel (today mostly LEDs at the edge of a light-guide plate, "
                               "with diffuser films in front; in older panels fluorescent tubes) "
                               "shines white, unpolarized light through every pixel all the time. The pixel does not "
                               "make light; it only lets more or less of this light through.")},
    PartText{MarkOf(LcdPart::PolarizerRear), "polarizer-rear", QT_TRANSLATE_NOOP("LcdParts", "Rear Polarizing Filter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "A filter that passes only light whose electric field oscillates in one direction, so "
                               "the light leaving it is linearly polarized: at most half of it gets through, in a real "
                               "filter about 40 %. The slits "
                               "show the direction it passes; they cross those of the front filter.")},
    PartText{MarkOf(LcdPart::ElectrodeRear), "electrode-rear", QT_TRANSLATE_NOOP("LcdParts", "Rear Electrode"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "A transparent electrode of indium tin oxide. A thin-film transistor (TFT) beside each "
                               "subpixel sets its voltage against the electrode on the other side of the liquid "
                               "crystal. The model leaves out the glass plates, the transistor and the alignment "
                               "layers.")},
    PartText{MarkOf(LcdPart::LiquidCrystal), "liquid-crystal", QT_TRANSLATE_NOOP("LcdParts", "Liquid Crystal Layer"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "A layer a few micrometres thick of rod-shaped molecules that flow like a liquid but "
                               "line up like a crystal. Grooved alignment layers on both sides twist them through 90 "
                               "degrees from one side to the other, and the plane of polarization of light passing "
                               "through turns along with them.")},
    PartText{MarkOf(LcdPart::CrystalMolecules), "crystal-molecules",
             QT_TRANSLATE_NOOP("LcdParts", "Liquid Crystal Molecules"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "Six molecules stand for the whole layer. Without voltage they twist step by step "
                               "through 90 degrees and the subpixel is bright; the voltage's field turns them to stand "
                               "along it, which undoes the twist and darkens the subpixel. The model twists them with "
                               "the subpixel's value and, at full voltage, draws them untwisted but lying flat, while "
                               "real molecules stand up along the field. It also turns even the first molecule by a "
                               "sixth of the twist, so the six show only 75 of the 90 degrees; in a real cell the "
                               "molecules at the rear alignment layer lie along the rear filter's direction.")},
    PartText{MarkOf(LcdPart::ElectrodeFront), "electrode-front", QT_TRANSLATE_NOOP("LcdParts", "Front Electrode"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The common transparent electrode on the front side of the liquid crystal. The voltage "
                               "between it and the subpixel's own electrode makes the electric field across the "
                               "crystal.")},
    PartText{MarkOf(LcdPart::ColourFilterRed), "colour-filter-red", QT_TRANSLATE_NOOP("LcdParts", "Red Colour Filter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The red subpixel's filter passes only the red part of the white light and absorbs the "
                               "rest. Seen from a distance, the eye mixes the light of a pixel's red, green and blue "
                               "subpixels into one colour.")},
    PartText{MarkOf(LcdPart::ColourFilterGreen), "colour-filter-green", QT_TRANSLATE_NOOP("LcdParts", "Green Colour Filter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The green subpixel's filter passes only the green part of the white light and absorbs "
                               "the rest. Seen from a distance, the eye mixes the light of a pixel's red, green and "
                               "blue subpixels into one colour.")},
    PartText{MarkOf(LcdPart::ColourFilterBlue), "colour-filter-blue", QT_TRANSLATE_NOOP("LcdParts", "Blue Colour Filter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The blue subpixel's filter passes only the blue part of the white light and absorbs "
                               "the rest. Seen from a distance, the eye mixes the light of a pixel's red, green and "
                               "blue subpixels into one colour.")},
    PartText{MarkOf(LcdPart::PolarizerFront), "polarizer-front", QT_TRANSLATE_NOOP("LcdParts", "Front Polarizing Filter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The second polarizing filter, turned by 90 degrees against the first. It passes light "
                               "whose polarization the crystal has turned by 90 degrees and blocks light it has not "
                               "turned; in between it passes part of it. So the voltage, through the molecules' tilt, "
                               "sets the subpixel's brightness; the model shows this as a smaller twist.")},
    PartText{MarkOf(LcdPart::UnpolarizedLight), "light-unpolarized", QT_TRANSLATE_NOOP("LcdParts", "Unpolarized Light"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "White light from the source, oscillating in every direction across its path. The "
                               "model draws it as one block.")},
    PartText{MarkOf(LcdPart::PolarizedLight), "light-polarized", QT_TRANSLATE_NOOP("LcdParts", "Polarized Light"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "After the rear filter the light oscillates in one plane only, which the flat sheets "
                               "show.")},
    PartText{MarkOf(LcdPart::TurnedLight), "light-turned", QT_TRANSLATE_NOOP("LcdParts", "Turned Light"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "Leaving the liquid crystal, the light's plane of polarization is turned by the twist of "
                               "the molecules, up to 90 degrees: the sheets are turned alike.")},
    PartText{MarkOf(LcdPart::ColouredLight), "light-coloured", QT_TRANSLATE_NOOP("LcdParts", "Coloured Light"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "After the colour filter only the subpixel's colour is left; its polarization is "
                               "unchanged.")},
    PartText{MarkOf(LcdPart::LeavingLight), "light-leaving", QT_TRANSLATE_NOOP("LcdParts", "Light Leaving the Panel"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "The light the front filter lets through, towards the viewer. A real filter passes a "
                               "share that grows as the square of the sine of the turn angle (Malus's law); the model "
                               "draws the sheets' height simply in proportion to the subpixel's value, and by Malus's "
                               "law only while \"Malus's Law\" turns the front filter.")},
    PartText{MarkOf(LcdPart::LightMeter), "light-meter", QT_TRANSLATE_NOOP("LcdParts", "Light Meter"),
             QT_TRANSLATE_NOOP("LcdParts",
                               "A photodetector behind the front polarizing filter. It reads the light that reaches it "
                               "in per cent of the light behind the rear filter: what the cell and the front filter "
                               "let through, the colour filter taken as passing all of its own colour.")},
};

} // namespace

// Builds the same table on each call and reads no scene state or options, so it can be asked for
// before anything is drawn. The texts in it are still English; whoever displays them has to
// translate them, and can do so again after a change of language.
PartTable LcdParts()
{
    // The context must be spelled exactly as in the QT_TRANSLATE_NOOP entries above. If the two
    // differ, Qt finds no translation and falls back to the English source text. Parts is a
    // constant at namespace scope and lives as long as the program, so a table that merely refers
    // to it stays valid after this return.
    return {"LcdParts", Parts};
}

// The scene draws a filter twice, as an outline in RenderSubpixel and as a translucent pane in
// RenderSubpixelTransparent, and takes the mark from here both times so that both name the same
// part. Green, for example, gives ColourFilterGreen, which MarkOf turns into 7. The other layers
// use one mark for all three subpixels.
LcdPart ColourFilterOf(SubpixelKind kind)
{
    // The cases are written out rather than computed from the enum values, so the result does not
    // depend on SubpixelKind and LcdPart listing the colours in the same order.
    switch (kind) {
    case SubpixelKind::Red: return LcdPart::ColourFilterRed;
    case SubpixelKind::Green: return LcdPart::ColourFilterGreen;
    // Blue leaves the switch for the return below it, which gives the function a result on each
    // path. With no default label, a compiler that warns about unhandled enumerators can point
    // here when a kind is added; until it gets a case, it would count as blue.
    case SubpixelKind::Blue: break;
    }
    return LcdPart::ColourFilterBlue;
}
