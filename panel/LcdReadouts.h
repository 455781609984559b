#pragma once

#include "LcdMeasures.h"
#include "ReadoutColumn.h"

#include <QLocale>
#include <vector>

// The LCD's measuring page's readouts: for each shown subpixel its cell voltage, the molecules'
// tilt and the twist the model draws, and the light behind the front polarizer; for Malus's law
// the front polarizer's turn, the angle phi, cos²(phi) and that light; then the light meter.
std::vector<Readout> LcdReadouts(const LcdMeasures &measures, const QLocale &locale);

// The page's words on the cell's curve, the meter, and where the drawing is linear or Malus.
QString MeasuredCellText(const QLocale &locale);
