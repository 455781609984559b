#pragma once

#include <QFont>

// The control panel's font: its places are laid out for Tahoma 8 pt. Where the system has no
// Tahoma, Wine's metric-compatible one is taken from Debian's fonts-wine, which keeps it outside
// the folders fontconfig searches; without either, fontconfig's substitute is used and some
// captions may not fit.
QFont PanelFont();
