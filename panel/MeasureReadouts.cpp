/*
 * Turns the measures of a beam into lines of text in the installed language, with numbers in the
 * locale's form. MeasureReadouts chooses captions and units by the kind of deflector and sends
 * each number through Line, while the sentence on where the beam ends comes from StopText.
 * MeasuredTubeText describes the tube from the constants in SchoolTube. Nothing is kept between
 * calls, so a new language shows at the next call.
 */
#include "MeasureReadouts.h"

#include "DemonstrationTube.h"

#include <QCoreApplication>

namespace {

QString Translated(const char *source)
{
    return QCoreApplication::translate("MeasurePage", source);
}

constexpr Unit PlateVolts{1, 1, Volts.symbol, Volts.word};
// QT_TRANSLATE_NOOP marks a text for extraction and leaves the literal untranslated, which lets
// these units be constexpr; the translation has to follow at run time.
constexpr Unit Amperes{1, 3, QT_TRANSLATE_NOOP("MeasurePage", "%1 A"), QT_TRANSLATE_NOOP("MeasurePage", "%1 amperes")};
// The first number scales a measured value into the unit shown: 2e7 m/s times 1e-3 becomes 20,000
// km/s, and 5e-9 s times 1e9 becomes 5 ns.
constexpr Unit KilometresPerSecond{1e-3, 0, QT_TRANSLATE_NOOP("MeasurePage", "%1 km/s"),
                                   QT_TRANSLATE_NOOP("MeasurePage", "%1 kilometres per second")};
constexpr Unit Nanoseconds{1e9, 2, QT_TRANSLATE_NOOP("MeasurePage", "%1 ns"), QT_TRANSLATE_NOOP("MeasurePage", "%1 nanoseconds")};
constexpr Unit Millimetres{1e3, 1, QT_TRANSLATE_NOOP("MeasurePage", "%1 mm"), QT_TRANSLATE_NOOP("MeasurePage", "%1 millimetres")};

Readout Line(const QLocale &locale, const char *quantity, double value, const Unit &unit)
{
    return UnitLine("MeasurePage", locale, quantity, value, unit);
}

// Each sentence stands as a literal in its own translate call so that the extraction tool can find
// it. A value outside the three cases gives an empty text.
QString StopText(BeamStop stop)
{
    switch (stop) {
    case BeamStop::Screen: return QCoreApplication::translate("MeasurePage", "The beam lands on the screen.");
    case BeamStop::Funnel: return QCoreApplication::translate("MeasurePage", "The beam misses the screen: it hits the glass of the funnel.");
    case BeamStop::Neck: return QCoreApplication::translate("MeasurePage", "The beam misses the screen: it hits the glass of the neck.");
    }
    return {};
}

} // namespace

std::vector<Readout> MeasureReadouts(const BeamMeasures &measures, const QLocale &locale)
{
    const bool plates = measures.deflector == Deflector::Plates;
    const Unit &drive = plates ? PlateVolts : Amperes;
    // This readout has no number to format, so the one sentence fills both of its members.
    const QString stop = StopText(measures.stop);
    return {
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Anode voltage"), measures.anodeVoltage, Volts),
        Line(locale, plates ? QT_TRANSLATE_NOOP("MeasurePage", "Horizontal plate voltage")
                            : QT_TRANSLATE_NOOP("MeasurePage", "Horizontal coil current"),
             measures.horizontalDrive, drive),
        Line(locale, plates ? QT_TRANSLATE_NOOP("MeasurePage", "Vertical plate voltage")
                            : QT_TRANSLATE_NOOP("MeasurePage", "Vertical coil current"),
             measures.verticalDrive, drive),
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Electron speed"), measures.speed, KilometresPerSecond),
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Classical speed"), measures.classicalSpeed, KilometresPerSecond),
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Time of flight to the screen"), measures.flightTime, Nanoseconds),
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Horizontal deflection"), measures.horizontalDeflection, Millimetres),
        Line(locale, QT_TRANSLATE_NOOP("MeasurePage", "Vertical deflection"), measures.verticalDeflection, Millimetres),
        {stop, stop},
    };
}

QString MeasuredTubeText(const QLocale &locale)
{
    const DemonstrationTube &tube = SchoolTube;
    // Lengths are held in metres and shown as whole millimetres: 0.0254 gives 25.
    const auto mm = [&locale](double metres) { return locale.toString(metres * 1e3, 'f', 0); };
    // A single arg call fills all six markers in one pass. The values must stand in the order %1
    // to %6, though a translation may place the markers in another order.
    return QCoreApplication::translate(
               "MeasurePage",
               "The readouts measure a school demonstration tube: plates %1 mm long and %2 mm apart, "
               "%3 mm from their middle to a screen %4 mm wide; coils of %5 mT per ampere over %6 mm. "
               "The drawing is shorter than this tube; only its screen has the real size, so the "
               "graticule's millimetres are real ones. The beam bends at one point, the middle of the "
               "plates: the straight path behind them, traced back, meets the axis exactly there, so "
               "drawing it this way is physically right. For the coils the deflection is in its "
               "small-angle form, proportional to I/\u221aU\u2090.")
        .arg(mm(tube.plateLength), mm(tube.plateGap), mm(tube.deflectionToScreen), mm(tube.screenSize),
             locale.toString(tube.coilFieldPerAmpere * 1e3, 'f', 1), mm(tube.coilFieldLength));
}
