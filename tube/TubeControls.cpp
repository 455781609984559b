#include "TubeControls.h"

#include <algorithm>
#include <cmath>

TrackRange DeflectionTrackRange(DeflectionAxis axis, bool braunTube)
{
    if (braunTube)
        return {-100, 100};
    return axis == DeflectionAxis::Horizontal ? TrackRange{-29, 29} : TrackRange{-89, 89};
}

QString DeflectionLabelText(DeflectionAxis axis, int position, bool braunTube)
{
    const int maximum = DeflectionTrackRange(axis, braunTube).maximum;
    // Ties go to even, as everywhere the program rounds for display.
    const long percent = std::lrint(position * 100.0 / maximum);
    const QString prefix = axis == DeflectionAxis::Horizontal ? QStringLiteral("Beam Deflection horizontal: ")
                                                              : QStringLiteral("Beam Deflection Vertical: ");
    return prefix + QString::number(percent) + QLatin1Char('%');
}

QString CaptionCheckBoxText(CaptionCheckBox box, bool checked)
{
    switch (box) {
    case CaptionCheckBox::Kathode: return checked ? QStringLiteral("Cathode") : QStringLiteral("1");
    case CaptionCheckBox::Anode: return checked ? QStringLiteral("Anode") : QStringLiteral("2");
    // Also when the deflection works by coils: only the scene's caption says "Coils".
    case CaptionCheckBox::Ablenkung: return checked ? QStringLiteral("Electrodes") : QStringLiteral("3");
    case CaptionCheckBox::Leuchtschirm: return checked ? QStringLiteral("Fluorescent Screen") : QStringLiteral("4");
    }
    return {};
}

QString PowerButtonText(bool down)
{
    return down ? QStringLiteral("Turn Off!") : QStringLiteral("Turn On!");
}

DeflectionPositions NextAutoDeflection(int horizontal, int horizontalMin, int horizontalMax, int vertical,
                                       int verticalMin, int verticalMax, int step)
{
    // Wide arithmetic: a step typed into the spin edit may be any integer.
    if (horizontal < horizontalMax)
        return {static_cast<int>(std::min<long long>(static_cast<long long>(horizontal) + step, horizontalMax)), vertical};
    if (vertical > verticalMin)
        return {horizontalMin, static_cast<int>(std::max<long long>(static_cast<long long>(vertical) - step, verticalMin))};
    return {horizontalMin, verticalMax};
}
