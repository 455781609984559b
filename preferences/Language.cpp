/*
 * Finds the translations embedded as resources, picks one of them by base language and installs it
 * as a child of the application. That ownership is the only record of the current language:
 * ProgramLanguage and InstallLanguage both look for translators among the application's direct
 * children, and no variable holds the choice. English has no translator and stands for the state
 * without one.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString SourceLanguage = QStringLiteral("en");
const QString TranslationFolder = QStringLiteral(":/i18n");
const QString TranslationPrefix = QStringLiteral("veloran_");

// "de_AT" and "de-AT" speak "de".
QString BaseLanguage(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

void Install(QCoreApplication &application, const QString &fileName, const QString &folder)
{
    // The application as parent is what lets later calls find this translator; one that fails to
    // load is deleted so that they don't.
    auto *translator = new QTranslator(&application);
    if (translator->load(fileName, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages{SourceLanguage};
    const QStringList files = QDir(TranslationFolder).entryList({TranslationPrefix + QStringLiteral("*.qm")});
    // "veloran_de.qm" loses its prefix, then the three characters of ".qm", which leaves "de".
    for (const QString &file : files)
        languages.append(file.mid(TranslationPrefix.size()).chopped(3));
    return languages;
}

QString ChooseLanguage(const QString &requested, const QLocale &systemLocale)
{
    const QStringList available = AvailableLanguages();
    if (!requested.isEmpty()) {
        const QString language = BaseLanguage(requested);
        // An explicit request never falls back to another language; the empty result lets the
        // caller tell that it failed.
        return available.contains(language) ? language : QString();
    }
    for (const QString &uiLanguage : systemLocale.uiLanguages()) {
        const QString language = BaseLanguage(uiLanguage);
        if (available.contains(language))
            return language;
    }
    return SourceLanguage;
}

QString ProgramLanguage()
{
    // Qt's own translator may be a child too, so the file name's prefix tells the program's apart.
    for (const QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        if (QFileInfo(translator->filePath()).fileName().startsWith(TranslationPrefix))
            return BaseLanguage(translator->language());
    return SourceLanguage;
}

QString StartLanguage(const QString &requested, const QString &remembered, const QLocale &systemLocale)
{
    if (!requested.isEmpty())
        return ChooseLanguage(requested, systemLocale);
    // A remembered language that is no longer available gives an empty choice and falls through to
    // the system's.
    if (!remembered.isEmpty()) {
        if (const QString language = ChooseLanguage(remembered, systemLocale); !language.isEmpty())
            return language;
    }
    return ChooseLanguage(QString(), systemLocale);
}

void InstallLanguage(QCoreApplication &application, const QString &language)
{
    // The language may change while the program runs: the last one's translations go first.
    for (QTranslator *translator : application.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        delete translator;
    // Comes after the removal, so that switching to English still drops the previous translations.
    if (language == SourceLanguage)
        return;
    Install(application, TranslationPrefix + language, TranslationFolder);
    // Qt's own dialogs and buttons; absent when qt6-translations-l10n is not installed.
    Install(application, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
