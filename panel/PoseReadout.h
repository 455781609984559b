#pragma once

#include "ViewPose.h"

#include <QString>

// A number as the readout writes it: up to 15 significant digits, fixed notation from 0.00001
// up to 15 integer digits, otherwise scientific like 1.5E-6; zero is 0.
QString FormatGeneral(double value, QChar decimalSeparator);

// The readout's first line, also the label's text before the first readout.
QString PoseReadoutHeading();

// The seven labelled pose values under a heading, the lines separated by line feed + carriage return.
QString PoseReadoutText(const ViewPose &pose, QChar decimalSeparator);
