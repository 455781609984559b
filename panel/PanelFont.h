#pragma once

#include <QFont>
#include <QStringList>

// The control panel's font: its places are laid out for Tahoma 8 pt. Where the system has no
// Tahoma, a metric-compatible one is taken (on Linux Wine's, from Debian's fonts-wine); without
// either, the system's substitute is used and some captions may not fit.
QFont PanelFont();

// Font files with Tahoma's metrics to use where the system has no Tahoma.
QStringList TahomaSubstituteFiles();
