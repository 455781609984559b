/*
 * Computes the measured values from one LcdOptions, without keeping state between calls.
 * MeasureLcd collects either the Malus values or those of the shown subpixels, and adds the meter
 * reading. That reading goes through LightLeaving, so it uses the same formulas as the values
 * listed beside it.
 */
#include "LcdMeasures.h"

#include "LiquidCrystalCell.h"

namespace {

MalusMeasures MeasureMalus(int analyserTurn)
{
    MalusMeasures malus;
    malus.analyserTurn = analyserTurn;
    // A turn of 30 degrees from crossed leaves phi at 60, and cos² of that is 0.25.
    malus.phi = 90.0 - analyserTurn;
    malus.transmission = MalusTransmission(malus.phi);
    return malus;
}

bool Shown(const LcdOptions &options, SubpixelKind kind)
{
    switch (kind) {
    case SubpixelKind::Red: return options.showPixelR;
    case SubpixelKind::Green: return options.showPixelG;
    case SubpixelKind::Blue: break;
    }
    return options.showPixelB;
}

} // namespace

SubpixelMeasures MeasureSubpixel(const LcdOptions &options, SubpixelKind kind)
{
    SubpixelMeasures measures;
    measures.kind = kind;
    measures.volts = CellVoltageOf(options, kind) / 1000.0;
    // The twist follows the track value, as the drawing does, while the transmission below comes
    // from the voltage; tilt keeps its default 0.
    measures.twist = TwistAngle(ValueOf(options, kind));
    measures.transmission = TnTransmission(measures.volts);
    return measures;
}

double LightLeaving(const LcdOptions &options, SubpixelKind kind)
{
    // In this mode the subpixel makes no difference.
    if (options.malus)
        return MeasureMalus(options.analyserTurn).transmission;
    return MeasureSubpixel(options, kind).transmission;
}

std::optional<SubpixelKind> MeteredSubpixel(const LcdOptions &options)
{
    switch (options.lightMeter) {
    case MeterPlace::Off: break;
    case MeterPlace::Red: return SubpixelKind::Red;
    case MeterPlace::Green: return SubpixelKind::Green;
    case MeterPlace::Blue: return SubpixelKind::Blue;
    }
    return std::nullopt;
}

std::optional<double> MeterReading(const LcdOptions &options)
{
    const std::optional<SubpixelKind> kind = MeteredSubpixel(options);
    if (!kind)
        return std::nullopt;
    // A placed meter with the backlight off reads 0, which differs from the empty result for no
    // meter.
    return options.turnedOn ? LightLeaving(options, *kind) : 0.0;
}

LcdMeasures MeasureLcd(const LcdOptions &options)
{
    LcdMeasures measures;
    if (options.malus)
        measures.malus = MeasureMalus(options.analyserTurn);
    else
        for (SubpixelKind kind : {SubpixelKind::Red, SubpixelKind::Green, SubpixelKind::Blue})
            if (Shown(options, kind))
                measures.shown.push_back(MeasureSubpixel(options, kind));
    // The show flags are not asked here, so a meter on a hidden subpixel still gets a reading.
    measures.meter = MeterReading(options);
    measures.backlightOn = options.turnedOn;
    return measures;
}
