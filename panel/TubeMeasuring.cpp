#include "TubeMeasuring.h"

#include "DemonstrationTube.h"
#include "MeasuringPanel.h"

#include <cmath>

namespace {

constexpr double MillimetresPerMetre = 1000;
constexpr double VoltsPerKilovolt = 1000;

// Columns: U_A in V, the vertical drive, y in mm.
enum Column { AnodeColumn, DriveColumn, DeflectionColumn };

double DeflectionMillimetres(Deflector deflector, double drive, double anodeVoltage)
{
    return MillimetresPerMetre * Deflection(deflector, drive, anodeVoltage);
}

MeasuringSetup Setup(Deflector deflector)
{
    const bool plates = deflector == Deflector::Plates;
    const std::vector<Quantity> columns{
        {QStringLiteral("U_A"), QStringLiteral("V"), 0},
        plates ? Quantity{QStringLiteral("U_y"), QStringLiteral("V"), 1} : Quantity{QStringLiteral("I_y"), QStringLiteral("A"), 3},
        {QStringLiteral("y"), QStringLiteral("mm"), 2}};
    const double fullScale = FullScaleDrive(deflector, DeflectionAxis::Vertical, true);
    XAxisChoice drive{ColumnQuantity(columns, DriveColumn, {0, fullScale}), [deflector](double x, const MeasuredRow &now) {
                          return DeflectionMillimetres(deflector, x, now[AnodeColumn]);
                      }};
    // 1/U_A in 1/kV (plates) or 1/√U_A in 1/√kV (coils): the anode voltage back from x.
    const Quantity inverse = plates ? Quantity{QStringLiteral("1/U_A"), QStringLiteral("1/kV"), 3}
                                    : Quantity{QStringLiteral("1/√U_A"), QStringLiteral("1/√kV"), 3};
    const auto inverseOf = [plates](double anodeVoltage) {
        const double kilovolts = anodeVoltage / VoltsPerKilovolt;
        return plates ? 1 / kilovolts : 1 / std::sqrt(kilovolts);
    };
    const auto anodeVoltageAt = [plates](double x) { return VoltsPerKilovolt / (plates ? x : x * x); };
    XAxisChoice anode{{inverse, [inverseOf](const MeasuredRow &row) { return inverseOf(row[AnodeColumn]); }, {0, plates ? 2.0 : 1.5}},
                      [deflector, anodeVoltageAt](double x, const MeasuredRow &now) {
                          return DeflectionMillimetres(deflector, now[DriveColumn], anodeVoltageAt(x));
                      }};
    const double halfScreen = MillimetresPerMetre * SchoolTube.screenSize / 2;
    // In the order of TubeMeasuring::XAxis.
    return {columns, {drive, anode}, ColumnQuantity(columns, DeflectionColumn, {-halfScreen, halfScreen})};
}

int PanelIndex(Deflector deflector)
{
    return deflector == Deflector::Plates ? 0 : 1;
}

} // namespace

TubeMeasuring::TubeMeasuring(QWidget *parent)
    : MeasuringPanels([] { return std::vector<MeasuringSetup>{Setup(Deflector::Plates), Setup(Deflector::Coils)}; }, parent)
{
}

void TubeMeasuring::Show(const BeamMeasures &measures, ColourScheme colours)
{
    const int index = PanelIndex(measures.deflector);
    // A beam that the glass stops lands on no screen: nothing to record.
    if (measures.stop != BeamStop::Screen) {
        MeasuringPanels::Show(index, {}, colours);
        return;
    }
    MeasuringPanels::Show(index, {measures.anodeVoltage, measures.verticalDrive, MillimetresPerMetre * measures.verticalDeflection},
                          colours);
}

void TubeMeasuring::ChooseXAxis(XAxis axis)
{
    for (Deflector deflector : {Deflector::Plates, Deflector::Coils})
        MeasuringPanels::ChooseXAxis(PanelIndex(deflector), axis);
}

MeasuringPanel *TubeMeasuring::Panel(Deflector deflector) const
{
    return MeasuringPanels::Panel(PanelIndex(deflector));
}
