/*
 * Computes ranges, texts and next positions for the tube's controls without touching a widget or
 * keeping state. DeflectionLabelText takes its 100 per cent from DeflectionTrackRange, so a
 * changed range changes the label too, while NextAutoDeflection receives its limits from the
 * caller.
 */
#include "TubeControls.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

TrackRange DeflectionTrackRange(DeflectionAxis axis, bool braunTube)
{
    if (braunTube)
        return {-100, 100};
    return axis == DeflectionAxis::Horizontal ? TrackRange{-29, 29} : TrackRange{-89, 89};
}

// Television positions are lattice steps and need converting: horizontal 15 of 29 is 51.7 per cent
// and shows as 52%.
QString DeflectionLabelText(DeflectionAxis axis, int position, bool braunTube)
{
    const int maximum = DeflectionTrackRange(axis, braunTube).maximum;
    // Ties go to even, as everywhere the program rounds for display.
    const long percent = std::lrint(position * 100.0 / maximum);
    const QString prefix = axis == DeflectionAxis::Horizontal
                               ? QCoreApplication::translate("TubeControls", "Beam Deflection horizontal: ")
                               : QCoreApplication::translate("TubeControls", "Beam Deflection Vertical: ");
    return prefix + QString::number(percent) + QLatin1Char('%');
}

QString CaptionCheckBoxText(CaptionCheckBox box, bool checked)
{
    // The number follows from the enum's order, Kathode 1 to Leuchtschirm 4. Reordering the enum
    // would break the match with the numbers written out in TubeCaptionLabels.
    if (!checked)
        return QString::number(static_cast<int>(box) + 1);
    switch (box) {
    case CaptionCheckBox::Kathode: return QCoreApplication::translate("TubeControls", "Cathode");
    case CaptionCheckBox::Anode: return QCoreApplication::translate("TubeControls", "Anode");
    // Also when the deflection works by coils: only the scene's caption says "Coils".
    case CaptionCheckBox::Ablenkung: return QCoreApplication::translate("TubeControls", "Electrodes");
    case CaptionCheckBox::Leuchtschirm: return QCoreApplication::translate("TubeControls", "Fluorescent Screen");
    }
    return {};
}

QString PowerButtonText(bool down)
{
    return down ? QCoreApplication::translate("TubeControls", "Turn Off!")
                : QCoreApplication::translate("TubeControls", "Turn On!");
}

// One step size serves both axes. With the television limits and step 5, (27, 10) goes to (29,
// 10), cut off at the maximum, then to (-29, 5); from (29, -89) it returns to (-29, 89).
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
