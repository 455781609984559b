/*
 * Turns the LCD's measures into lines of text, each in a form to show and a form to speak, and
 * writes the paragraph that explains the cell's curve. LcdReadouts decides which lines the current
 * state has and in what order; the small helpers translate the words, put in the subpixel's name
 * and attach the unit. Nothing is stored between calls, so the list is made afresh each time and
 * its length varies with the state.
 */
#include "LcdReadouts.h"

#include "LiquidCrystalCell.h"

#include <QCoreApplication>

namespace {

// Free functions have no tr(), so the context is named here. It has to match the one in the
// QT_TRANSLATE_NOOP marks, or the lookup fails and the source text is returned.
QString Translated(const char *source)
{
    return QCoreApplication::translate("LcdMeasurePage", source);
}

// The units are the tube page's, and so are their texts.
constexpr const char *UnitContext = "MeasurePage";

// The first number scales the value and the second is the count of decimals. Three decimals keep
// the single millivolts of the voltage fields visible, as in 2.345 V.
constexpr Unit CellVolts{1, 3, Volts.symbol, Volts.word};
constexpr Unit Degrees{1, 0, QT_TRANSLATE_NOOP("MeasurePage", "%1°"), QT_TRANSLATE_NOOP("MeasurePage", "%1 degrees")};
constexpr Unit TenthDegrees{1, 1, Degrees.symbol, Degrees.word};
// A share of 0.25 reads 25.0 % in this unit and 0.250 in the next.
constexpr Unit PerCent{100, 1, QT_TRANSLATE_NOOP("MeasurePage", "%1 %"), QT_TRANSLATE_NOOP("MeasurePage", "%1 per cent")};
constexpr Unit Share{1, 3, QT_TRANSLATE_NOOP("MeasurePage", "%1"), QT_TRANSLATE_NOOP("MeasurePage", "%1")};

QString SubpixelName(SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "red"));
    case SubpixelKind::Green: return Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "green"));
    case SubpixelKind::Blue: break;
    }
    // Blue leaves the switch to get here, so the function returns a name on every path.
    return Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "blue"));
}

// "Quantity (green): ..."
Readout Line(const QLocale &locale, const char *quantity, SubpixelKind kind, double value, const Unit &unit)
{
    // The quantity needs a %1 for the subpixel: "Cell voltage (%1)" with Green becomes "Cell
    // voltage (green)".
    return UnitLine(UnitContext, locale, Translated(quantity).arg(SubpixelName(kind)), value, unit);
}

// A sentence has no unit symbol to be read out as a word, so the shown and the spoken text are the
// same.
Readout Sentence(const char *source)
{
    const QString text = Translated(source);
    return {text, text};
}

} // namespace

std::vector<Readout> LcdReadouts(const LcdMeasures &measures, const QLocale &locale)
{
    std::vector<Readout> lines;
    if (const auto &malus = measures.malus) {
        lines.push_back(Sentence(QT_TRANSLATE_NOOP("LcdMeasurePage", "The liquid crystal is switched fully on: it does not turn the light.")));
        lines.push_back(UnitLine(UnitContext, locale, Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "Front polarizer turned from crossed")),
                                    malus->analyserTurn, Degrees));
        lines.push_back(UnitLine(UnitContext, locale, Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "Angle φ between its axis and the light's polarization")),
                                    malus->phi, Degrees));
        // A formula reads the same in each language, so it is not translated. This line and the
        // next give the same number: at φ = 60° cos²φ is 0.25, first as a share and then in per
        // cent.
        lines.push_back(UnitLine(UnitContext, locale, QStringLiteral("cos²φ"), malus->transmission, Share));
        lines.push_back(UnitLine(UnitContext, locale, Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "Light behind the front polarizer")),
                                    malus->transmission, PerCent));
    } else if (measures.shown.empty()) {
        lines.push_back(Sentence(QT_TRANSLATE_NOOP("LcdMeasurePage", "No subpixel is shown.")));
    }
    // Four lines for each subpixel: two shown, with Malus's law off and the meter on over a lit
    // backlight, make 8 + 1 = 9 lines. An empty list adds none.
    for (const SubpixelMeasures &subpixel : measures.shown) {
        lines.push_back(Line(locale, QT_TRANSLATE_NOOP("LcdMeasurePage", "Cell voltage (%1)"), subpixel.kind, subpixel.volts, CellVolts));
        lines.push_back(Line(locale, QT_TRANSLATE_NOOP("LcdMeasurePage", "Molecules' tilt (%1)"), subpixel.kind, subpixel.tilt, Degrees));
        lines.push_back(Line(locale, QT_TRANSLATE_NOOP("LcdMeasurePage", "Remaining twist (%1)"), subpixel.kind, subpixel.twist, TenthDegrees));
        lines.push_back(Line(locale, QT_TRANSLATE_NOOP("LcdMeasurePage", "Light behind the front polarizer (%1)"), subpixel.kind,
                             subpixel.transmission, PerCent));
    }
    // An empty meter means switched off, which is different from a meter that reads 0 %.
    if (measures.meter) {
        lines.push_back(UnitLine(UnitContext, locale, Translated(QT_TRANSLATE_NOOP("LcdMeasurePage", "Light meter")), *measures.meter, PerCent));
        // Else a whole curve is taken at 0 % before anyone sees why.
        if (!measures.backlightOn)
            lines.push_back(Sentence(QT_TRANSLATE_NOOP("LcdMeasurePage", "The backlight is off, so the meter reads 0 %: Turn On on Light Options LCD.")));
    } else
        lines.push_back(Sentence(QT_TRANSLATE_NOOP("LcdMeasurePage", "The light meter is off.")));
    return lines;
}

// The three voltages come from the cell model's constants, so the paragraph follows them when they
// change, rounded to one decimal in the locale's form. The English text is also the key for its
// translation: rewording it here loses the translated paragraph until the translations are
// updated. Its bare per cent signs are followed by a space or a comma, so arg() does not take them
// for places to fill.
QString MeasuredCellText(const QLocale &locale)
{
    const auto volts = [&locale](double value) { return locale.toString(value, 'f', 1); };
    return QCoreApplication::translate(
               "LcdMeasurePage",
               "Each cell is a normally white twisted-nematic cell between crossed polarizers. Its curve is "
               "an empirical one, a logistic step in the voltage fitted through two points, as data sheets "
               "give a cell: %1 V, the threshold, where the light has fallen to 90 %, and %2 V where 10 % "
               "is left; scaled so that 0 V lets all the light through and %3 V none. The track of a "
               "subpixel is the same state: the light it lets through, in whole per cent. Light shares are "
               "in per cent of the light behind the rear polarizer; the colour filter is taken as passing "
               "all of its own colour. The model draws the molecules flat in the layer (tilt 0°) and shows "
               "the voltage as untwisting; in a real cell they stand up along the field. The turn of the "
               "light and the height of the light leaving are drawn in proportion to the track, linear, "
               "not by Malus's law. With \"Malus's Law\" on, the crystal is switched fully on and turns "
               "nothing, the front polarizer turns from crossed towards parallel, and the light leaving is "
               "I₀·cos²φ, drawn so high: φ is the angle between the front "
               "polarizer's axis and the polarization of the light reaching it, 90° minus the turn.")
        .arg(volts(TnThresholdVoltage), volts(TnSaturationVoltage), volts(TnFullVoltage));
}
