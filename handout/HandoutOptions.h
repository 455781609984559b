#pragma once

#include "SceneColours.h"

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <optional>

enum class HandoutPaper { A4, Letter };

// "a4" and "letter", as --paper spells them.
std::optional<HandoutPaper> HandoutPaperNamed(const QString &name);
QPageSize PageSizeOf(HandoutPaper paper);

// The paper of the locale's countries: letter where US measures are used, else A4.
HandoutPaper DefaultPaper(const QLocale &locale);

struct HandoutOptions {
    // The language of the lesson's texts; the handout's own words speak the installed translation,
    // so give the language the program speaks.
    QString language = QStringLiteral("en");
    // The pictures' colours; the paper is white either way, so projector colours print best.
    ColourScheme colours = ColourScheme::Projector;
    HandoutPaper paper = DefaultPaper(QLocale::system());
};
