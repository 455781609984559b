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

// "Red", "Green", "Blue" in the panel's language, for channel 0, 1, 2.
QString ChannelName(int channel);

// The page's words on the subfields' numbers and on what real panels do otherwise.
QString SubfieldsText(const QLocale &locale);
