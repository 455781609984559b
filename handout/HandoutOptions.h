#pragma once

#include "DisplayKind.h"
#include "MeasurementTable.h"
#include "SceneColours.h"

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>

enum class HandoutPaper { A4, Letter };

// "a4" and "letter", as --paper spells them.
std::optional<HandoutPaper> HandoutPaperNamed(const QString &name);
QPageSize PageSizeOf(HandoutPaper paper);

// The paper of the locale's countries: letter where US measures are used, else A4.
HandoutPaper DefaultPaper(const QLocale &locale);

// The points recorded for one of a model's experiments, and the x axis chosen for its plot.
struct RecordedExperiment {
    std::vector<MeasuredRow> rows;
    int xChoice = 0;
};

struct HandoutOptions {
    // The language of the lesson's texts; the handout's own words speak the installed translation,
    // so give the language the program speaks.
    QString language = QStringLiteral("en");
    // The pictures' colours; the paper is white either way, so projector colours print best.
    ColourScheme colours = ColourScheme::Projector;
    HandoutPaper paper = DefaultPaper(QLocale::system());
    // What has been recorded for a model's experiment (its index in ExperimentsOf), for the
    // worksheets of the steps that show it; none: empty rows to fill in by hand.
    std::function<RecordedExperiment(DisplayKind model, int experiment)> recorded;
};
