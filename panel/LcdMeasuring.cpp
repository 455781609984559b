#include "LcdMeasuring.h"

#include "LiquidCrystalCell.h"


namespace {

constexpr double PerCent = 100;

const Quantity MeterQuantity{QStringLiteral("I/I_0"), QStringLiteral("%"), 1};

// Columns: the metered cell's voltage, the meter's reading.
MeasuringSetup TnCurveSetup()
{
    const std::vector<Quantity> columns{{QStringLiteral("U"), QStringLiteral("V"), 2}, MeterQuantity};
    XAxisChoice voltage{ColumnQuantity(columns, 0, {0, TnFullVoltage}),
                        [](double volts, const MeasuredRow &) { return PerCent * TnTransmission(volts); }};
    // A step, not a proportion: a line through the origin would mean nothing.
    voltage.fitThroughOrigin = false;
    voltage.markedX = TnThresholdVoltage;
    voltage.markedXLabel = QStringLiteral("U_th");
    return {columns, {voltage}, ColumnQuantity(columns, 1, {0, PerCent})};
}

// Columns: phi, cos²(phi), the meter's reading. Against cos²(phi) the points fall on a line
// through the origin.
MeasuringSetup MalusSetup()
{
    const std::vector<Quantity> columns{
        {QStringLiteral("φ"), QStringLiteral("°"), 0}, {QStringLiteral("cos²φ"), QString(), 3}, MeterQuantity};
    XAxisChoice squaredCosine{ColumnQuantity(columns, 1, {0, 1}), [](double x, const MeasuredRow &) { return PerCent * x; }};
    XAxisChoice angle{ColumnQuantity(columns, 0, {0, 90}),
                      [](double phi, const MeasuredRow &) { return PerCent * MalusTransmission(phi); }};
    angle.fitThroughOrigin = false;
    return {columns, {squaredCosine, angle}, ColumnQuantity(columns, 2, {0, PerCent})};
}

} // namespace

LcdMeasuring::LcdMeasuring(QWidget *parent)
    : MeasuringPanels([] { return std::vector<MeasuringSetup>{TnCurveSetup(), MalusSetup()}; }, parent)
{
}

void LcdMeasuring::ChooseXAxis(XAxis axis)
{
    switch (axis) {
    case AgainstVoltage: MeasuringPanels::ChooseXAxis(TnCurve, 0); break;
    case AgainstSquaredCosine: MeasuringPanels::ChooseXAxis(Malus, 0); break;
    case AgainstAngle: MeasuringPanels::ChooseXAxis(Malus, 1); break;
    }
}

void LcdMeasuring::Show(const LcdOptions &options, const LcdMeasures &measures)
{
    const int experiment = measures.malus ? Malus : TnCurve;
    const std::optional<SubpixelKind> metered = MeteredSubpixel(options);
    if (!measures.meter || !metered) {
        MeasuringPanels::Show(experiment, {}, options.colours,
                              tr("No point without the light meter: place it behind a subpixel above."));
        return;
    }
    const double reading = PerCent * *measures.meter;
    if (measures.malus) {
        MeasuringPanels::Show(experiment, {measures.malus->phi, measures.malus->transmission, reading}, options.colours);
        return;
    }
    MeasuringPanels::Show(experiment, {MeasureSubpixel(options, *metered).volts, reading}, options.colours);
}
