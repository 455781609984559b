#pragma once

#include "HandoutOptions.h"
#include "Lesson.h"
#include "Quantity.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

// The experiment a step's measuring page shows in the step's state, and the point that state
// gives (empty: none); none for a step that shows no measuring page.
struct ShownExperiment {
    DisplayKind model;
    int index;
    MeasuredRow point;

    bool SameAs(const ShownExperiment &other) const { return model == other.model && index == other.index; }
};
std::optional<ShownExperiment> ExperimentShownBy(const LessonStep &step, const StepState &state);

// What the steps that show one experiment, one after the other, give their handout: its table,
// with the points recorded (none: rows to fill in by hand), and its plot with the axes, those
// points and the line predicted for each step's values.
struct Worksheet {
    std::vector<Quantity> columns;
    std::vector<MeasuredRow> rows;
    QImage plot;
};
Worksheet WorksheetOf(DisplayKind model, int experiment, const std::vector<MeasuredRow> &stepPoints,
                      const HandoutOptions &options, QSize plotSize);
