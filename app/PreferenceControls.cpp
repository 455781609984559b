#include "SettingsForm.h"

#include "Language.h"
#include "PlainMessage.h"
#include "Placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// In the gaps above and below the help text: the page's lower part goes first when more rows of
// tabs or a small window make the page shorter.
void TSettingsForm::BuildPreferenceControls()
{
    ProjectorColoursCheck = Captioned(Place<QCheckBox>(TabSheet4, 3, 82, 203, 17), QT_TR_NOOP("Projector Colours"));
    KeepTranslated([this] { ProjectorColoursCheck->setToolTip(tr("The models on white, for a projector in a lit room")); });
    LanguageLbl = Captioned(Place<QLabel>(TabSheet4, 3, 155, 70, 17), QT_TR_NOOP("Language:"));
    LanguageBox = Place<QComboBox>(TabSheet4, 75, 153, 131, 21);
    LanguageBox->addItem(QString(), QString());
    KeepTranslated([this] { LanguageBox->setItemText(0, tr("System Language")); });
    // Each language by its own name, whatever language the panel speaks.
    LanguageBox->addItem(QStringLiteral("English"), QStringLiteral("en"));
    LanguageBox->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    LanguageLbl->setBuddy(LanguageBox);
    connect(ProjectorColoursCheck, &QCheckBox::toggled, this, &TSettingsForm::ProjectorColoursCheckClick);
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, &TSettingsForm::LanguageBoxChange);
}

void TSettingsForm::ShowPreferences(const Preferences &shown, const Preferences &remembered)
{
    const QSignalBlocker colours(ProjectorColoursCheck);
    const QSignalBlocker language(LanguageBox);
    ProjectorColoursCheck->setChecked(shown.colours == ColourScheme::Projector);
    LanguageBox->setCurrentIndex(std::max(0, LanguageBox->findData(shown.language)));
    m_remembered = remembered;
}

ColourScheme TSettingsForm::CurrentColourScheme() const
{
    return ProjectorColoursCheck->isChecked() ? ColourScheme::Projector : ColourScheme::Normal;
}

void TSettingsForm::ProjectorColoursCheckClick()
{
    m_remembered.colours = CurrentColourScheme();
    RememberPreferences();
}

// The panel, the model windows' titles and their captions speak the new language at once.
void TSettingsForm::LanguageBoxChange()
{
    m_remembered.language = LanguageBox->currentData().toString();
    InstallLanguage(*qApp, ChooseLanguage(m_remembered.language, QLocale::system()));
    RememberPreferences();
}

void TSettingsForm::RememberPreferences()
{
    if (m_writePreferences && !m_writePreferences(m_remembered))
        ShowPlainMessage(this, QMessageBox::Warning, windowTitle(),
                         tr("Your choice could not be remembered: the settings file could not be written. "
                            "Is the disk full?"));
}
