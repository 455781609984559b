/*
 * Maps the preferences to two text entries in the settings and back. Colour schemes pass through
 * the same pair of name functions in both directions, so what is written reads back as the same
 * scheme.
 */
#include "Preferences.h"

#include "SettingsFormat.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString ColoursKey = QStringLiteral("colours");
const QString LanguageKey = QStringLiteral("language");
const QString NormalName = QStringLiteral("normal");
const QString ProjectorName = QStringLiteral("projector");
constexpr qsizetype LongestLanguageName = 16;

} // namespace

void SetProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Veloran"));
    QCoreApplication::setApplicationName(QStringLiteral("Veloran"));
    QSettings::setDefaultFormat(ProgramSettingsFormat());
}

Preferences ReadPreferences(const QSettings &settings)
{
    Preferences preferences;
    // A missing entry gives an empty string, which names no scheme and so ends as Normal, like a
    // misspelt one.
    preferences.colours = ColourSchemeNamed(settings.value(ColoursKey).toString()).value_or(ColourScheme::Normal);
    const QString language = settings.value(LanguageKey).toString();
    // An overlong name leaves the language empty, which means following the system's.
    if (language.size() <= LongestLanguageName)
        preferences.language = language;
    return preferences;
}

bool WritePreferences(QSettings &settings, const Preferences &preferences)
{
    settings.setValue(ColoursKey, NameOf(preferences.colours));
    settings.setValue(LanguageKey, preferences.language);
    // Writes now instead of at some later time, so that the status below covers this write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The match is exact, case included: "Projector" gives no scheme.
std::optional<ColourScheme> ColourSchemeNamed(const QString &name)
{
    if (name == NormalName)
        return ColourScheme::Normal;
    if (name == ProjectorName)
        return ColourScheme::Projector;
    return std::nullopt;
}

QString NameOf(ColourScheme scheme)
{
    return scheme == ColourScheme::Projector ? ProjectorName : NormalName;
}
