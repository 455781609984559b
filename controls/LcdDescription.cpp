/*
 * Builds the text that describes the LCD model's state from its options alone. LcdDescription
 * joins four parts in a fixed order: which subpixels are shown, how far the light gets, what the
 * values let through and what the meter reads. The last two may be empty and bring their own
 * leading space, so the joining code adds one just between the first two. The parts share one
 * table that ties each subpixel to its visibility option and its name.
 */
#include "ModelDescription.h"

#include "LcdMeasures.h"
#include "LiquidCrystalCell.h"
#include "SubpixelValues.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The member pointer lets the loops below read options.*subpixel.shown for each row instead of
// branching by colour.
struct Subpixel {
    SubpixelKind kind;
    bool LcdOptions::*shown;
    const char *name;
};

// WhatTheMeterReads indexes this table with the number of the metered subpixel, so the rows must
// keep that numbering. The names are just marked for translation here and are translated at each
// use, in the language then in force.
constexpr Subpixel Subpixels[] = {
    {SubpixelKind::Red, &LcdOptions::showPixelR, QT_TRANSLATE_NOOP("ModelDescription", "red")},
    {SubpixelKind::Green, &LcdOptions::showPixelG, QT_TRANSLATE_NOOP("ModelDescription", "green")},
    {SubpixelKind::Blue, &LcdOptions::showPixelB, QT_TRANSLATE_NOOP("ModelDescription", "blue")},
};

QString WhichSubpixels(const LcdOptions &options)
{
    QStringList shown;
    for (const Subpixel &subpixel : Subpixels)
        if (options.*subpixel.shown)
            shown << QCoreApplication::translate("ModelDescription", subpixel.name);
    if (shown.isEmpty())
        return QCoreApplication::translate("ModelDescription", "One pixel of a liquid crystal display; none of its three subpixels is shown.");
    return QCoreApplication::translate("ModelDescription", "One pixel of a liquid crystal display, its layers taken apart; subpixels shown: %1.")
        .arg(shown.join(QCoreApplication::translate("ModelDescription", ", ")));
}

QString HowFarTheLightGets(const LcdOptions &options)
{
    // Checked before the progress, so a backlight that is off hides whatever step lightProgress
    // holds.
    if (!options.turnedOn)
        return QCoreApplication::translate("ModelDescription", "The backlight is off: no light passes.");
    switch (options.lightProgress) {
    case 0: return QCoreApplication::translate("ModelDescription", "The backlight is on; the light's way is not shown yet.");
    case 1: return QCoreApplication::translate("ModelDescription", "The backlight gives off unpolarized light.");
    case 2: return QCoreApplication::translate("ModelDescription", "The light has passed the rear polarizer and is polarized.");
    case 3: return QCoreApplication::translate("ModelDescription", "The polarized light has passed the liquid crystal.");
    case 4: return QCoreApplication::translate("ModelDescription", "The light has passed the colour filter and is coloured.");
    // Reached by 5, the end of LightProgressRange; a number outside the range would read as this
    // last stage too.
    default: break;
    }
    return QCoreApplication::translate("ModelDescription", "The coloured light has reached the front polarizer.");
}

// The model draws the light leaving as high as the value's share, not by Malus's law: the text
// says what is drawn.
QString WhatTheValuesLetThrough(const LcdOptions &options)
{
    // When MeasureLcd yields Malus figures, this one sentence replaces the list of single
    // subpixels. The transmission is a share, so 0.25 is printed as 25.0 %.
    if (const std::optional<MalusMeasures> malus = MeasureLcd(options).malus)
        return QLatin1Char(' ')
               + QCoreApplication::translate("ModelDescription", "Malus's law: the crystal is switched fully on and turns nothing; the front polarizer is turned by %L1° from crossed, "
                            "at %L2° to the light's polarization, and the light leaving is drawn cos² of that, %L3 %, as high as at full value.")
                     .arg(malus->analyserTurn)
                     .arg(malus->phi, 0, 'f', 0)
                     .arg(100 * malus->transmission, 0, 'f', 1);
    QStringList values;
    for (const Subpixel &subpixel : Subpixels) {
        if (!(options.*subpixel.shown))
            continue;
        const int value = ValueOf(options, subpixel.kind);
        const QString name = QCoreApplication::translate("ModelDescription", subpixel.name);
        // Zero takes a sentence of its own and skips the comparison with Malus's law, as no light
        // leaves to be compared.
        if (value == 0) {
            values << QCoreApplication::translate("ModelDescription", "the %1 subpixel at 0: the crystal leaves the light unturned, and the front "
                         "polarizer absorbs it: no light leaves")
                          .arg(name);
            continue;
        }
        // Light turned by θ meets the crossed front polarizer at 90° − θ; the model draws the value's share instead.
        const double turn = TwistAngle(value);
        // For a turn of 30° the polarizer stands at 60° to the light, and cos² 60° = 0.25 is
        // printed as 25 %.
        const double malusShare = MalusTransmission(90 - turn);
        // The marker %2 occurs twice and one arg call fills both, so four calls serve five places.
        values << QCoreApplication::translate("ModelDescription", "the %1 subpixel at %2: the crystal turns the light by %L3°, and the light leaving "
                     "is drawn %2 % as high as at full value, where Malus's law would pass %L4 %")
                      .arg(name)
                      .arg(value)
                      .arg(turn, 0, 'g', 3)
                      .arg(100 * malusShare, 0, 'f', 0);
    }
    // Empty when no subpixel is shown; WhichSubpixels has already said so, and a sentence ending
    // in an empty list is avoided.
    if (values.isEmpty())
        return {};
    return QLatin1Char(' ')
           + QCoreApplication::translate("ModelDescription", "Brightness values, where 0 stands for full voltage and 100 for none: %1.")
                 .arg(values.join(QCoreApplication::translate("ModelDescription", "; ")));
}

QString WhatTheMeterReads(const LcdOptions &options)
{
    const std::optional<double> reading = MeterReading(options);
    if (!reading)
        return {};
    // MeteredSubpixel is dereferenced without a test of its own, so it must name a subpixel
    // whenever MeterReading gives a reading.
    const Subpixel &metered = Subpixels[static_cast<int>(*MeteredSubpixel(options))];
    return QLatin1Char(' ')
           + QCoreApplication::translate("ModelDescription", "The light meter behind the %1 subpixel reads %L2 %.")
                 .arg(QCoreApplication::translate("ModelDescription", metered.name))
                 .arg(100 * *reading, 0, 'f', 1);
}

} // namespace

QString LcdDescription(const LcdOptions &options)
{
    return WhichSubpixels(options) + QLatin1Char(' ') + HowFarTheLightGets(options) + WhatTheValuesLetThrough(options)
           + WhatTheMeterReads(options);
}
