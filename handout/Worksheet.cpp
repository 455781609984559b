/*
 * Finds the experiment a lesson step shows and builds its handout table and plot. The index from
 * ExperimentShownBy is what WorksheetOf expects, with the steps' points collected in between.
 */
#include "Worksheet.h"

#include "ModelExperiments.h"
#include "PlotDrawing.h"

#include <QLocale>
#include <algorithm>

std::optional<ShownExperiment> ExperimentShownBy(const LessonStep &step, const StepState &state)
{
    // Every page a step can bring to the front is a model's measuring page.
    if (!step.page)
        return std::nullopt;
    ExperimentNow now = ExperimentIn(step.model, state.controls);
    return ShownExperiment{step.model, now.index, std::move(now.point)};
}

Worksheet WorksheetOf(DisplayKind model, int experiment, const std::vector<MeasuredRow> &stepPoints,
                      const HandoutOptions &options, QSize plotSize)
{
    // Kept in a local because setup and choice below refer into it.
    const std::vector<MeasuringSetup> experiments = ExperimentsOf(model);
    const MeasuringSetup &setup = experiments.at(static_cast<size_t>(experiment));
    // Without a recording callback the record stays empty, which leaves the table without rows.
    const RecordedExperiment recorded = options.recorded ? options.recorded(model, experiment) : RecordedExperiment{};
    const int last = static_cast<int>(setup.xChoices.size()) - 1;
    // With three choices, a recorded 7 becomes 2 and -1 becomes 0; the setup must offer at least
    // one choice.
    const XAxisChoice &choice = setup.xChoices[static_cast<size_t>(std::clamp(recorded.xChoice, 0, last))];
    const PlotData data = PlotPredictedFor(setup, choice, recorded.rows, stepPoints, QLocale(options.language).decimalPoint().at(0));
    return Worksheet{setup.columns, recorded.rows, PlotImage(data, plotSize, options.colours)};
}
