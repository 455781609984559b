#pragma once

#include "SceneColours.h"

#include <QString>
#include <optional>

class QSettings;

// What the program remembers between runs: the user's choices on the Information page.
struct Preferences {
    ColourScheme colours = ColourScheme::Normal;
    QString language;  // "en", "de"..., or empty to follow the system's

    bool operator==(const Preferences &) const = default;
};

// Names the settings file after the program: the platform's standard place for it then is
// Veloran/Veloran.conf in the user's configuration folder (ProgramSettingsFormat). Call once,
// before any QSettings.
void SetProgramNames();

// A value the file does not hold, or holds in a form this program does not write, reads as the
// default: the file may have been edited by hand or written by another version.
Preferences ReadPreferences(const QSettings &settings);
// False when the file could not be written (a full disk): it then stays as it was.
bool WritePreferences(QSettings &settings, const Preferences &preferences);

// "normal" and "projector", as --colours and the settings file spell them.
std::optional<ColourScheme> ColourSchemeNamed(const QString &name);
QString NameOf(ColourScheme scheme);
