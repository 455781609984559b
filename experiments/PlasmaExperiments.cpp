#include "PlasmaExperiments.h"

#include "PlasmaSubfields.h"

namespace {

constexpr double PerCent = 100;

// Columns: the cell's grey level, its mean brightness.
MeasuringSetup BrightnessSetup(QChar channel)
{
    const std::vector<Quantity> columns{{QStringLiteral("n_") + channel, QString(), 0},
                                        {QStringLiteral("B_%1/B_max").arg(channel), QStringLiteral("%"), 1}};
    XAxisChoice greyLevel{ColumnQuantity(columns, 0, {0, GreyLevelMaximum}),
                          [](double level, const MeasuredRow &) { return PerCent * level / GreyLevelMaximum; }};
    return {columns, {greyLevel}, ColumnQuantity(columns, 1, {0, PerCent})};
}

} // namespace

std::vector<MeasuringSetup> PlasmaExperiments()
{
    return {BrightnessSetup(QLatin1Char('R')), BrightnessSetup(QLatin1Char('G')), BrightnessSetup(QLatin1Char('B'))};
}

MeasuredRow PlasmaPoint(const PlasmaOptions &options, int channel)
{
    const int level = options.greyLevels[static_cast<size_t>(channel)];
    // The time the cell glows, over the time it would at full grey.
    const double brightness = PerCent * GlowShare(level) / GlowShare(GreyLevelMaximum);
    return {static_cast<double>(level), brightness};
}
