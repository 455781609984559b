#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages Veloran speaks: English, its source language, and one per embedded translation.
QStringList AvailableLanguages();

// The language to speak: the requested one if given, else the first of the locale's UI
// languages Veloran speaks, else English. Empty when the request names a language it does not speak.
QString ChooseLanguage(const QString &requested, const QLocale &systemLocale);

// The language the program speaks now: that of its installed translation, else English.
QString ProgramLanguage();

// Installs Veloran's and Qt's own translations for the language; English needs none, so that
// every text stays exactly as written in the code.
// The language a run speaks: the command line's (already checked), else the remembered one if
// Veloran speaks it, else the system's.
QString StartLanguage(const QString &requested, const QString &remembered, const QLocale &systemLocale);

// Installs Veloran's and Qt's own translations for the language in place of those installed
// before; English needs none, so that every text stays exactly as written in the code.
void InstallLanguage(QCoreApplication &application, const QString &language);

