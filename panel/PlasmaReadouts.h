#pragma once

#include "PlasmaOptions.h"
#include "ReadoutColumn.h"

#include <QLocale>
#include <QString>
#include <vector>

// The plasma page's readouts: for red, green and blue the grey level in binary, its lit
// subfields and the share of the period the channel glows; then where in the period the
// present moment lies.
std::vector<Readout> PlasmaReadouts(const PlasmaOptions &options, const QLocale &locale);

// The page's words on the subfields' numbers and on what real panels do otherwise.
QString SubfieldsText(const QLocale &locale);
