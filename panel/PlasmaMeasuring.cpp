#include "PlasmaMeasuring.h"

#include "PlasmaSubfields.h"

namespace {

constexpr double PerCent = 100;

// Columns: the red cell's grey level, its mean brightness.
MeasuringSetup BrightnessSetup()
{
    const std::vector<Quantity> columns{{QStringLiteral("n_R"), QString(), 0}, {QStringLiteral("B_R/B_max"), QStringLiteral("%"), 1}};
    XAxisChoice greyLevel{ColumnQuantity(columns, 0, {0, GreyLevelMaximum}),
                          [](double level, const MeasuredRow &) { return PerCent * level / GreyLevelMaximum; }};
    return {columns, {greyLevel}, ColumnQuantity(columns, 1, {0, PerCent})};
}

} // namespace

PlasmaMeasuring::PlasmaMeasuring(QWidget *parent)
    : MeasuringPanels([] { return std::vector<MeasuringSetup>{BrightnessSetup()}; }, parent)
{
}

void PlasmaMeasuring::Show(const PlasmaOptions &options)
{
    const int red = options.greyLevels[0];
    // The time the cell glows, over the time it would at full grey.
    const double brightness = PerCent * GlowShare(red) / GlowShare(GreyLevelMaximum);
    MeasuringPanels::Show(0, {static_cast<double>(red), brightness}, options.colours);
}
