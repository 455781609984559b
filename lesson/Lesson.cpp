/*
 * Checks the contents of a lesson and turns one step into the state its model is shown in.
 * FindQuestionFault returns the first fault of a question as a kind and an answer index, which
 * QuestionProblem puts into words. ResolveStep builds controls, pose and highlighted parts from a
 * step, and hands back any problem as text beside the state, so callers must look at the error
 * first. FormatVersion is derived from the table of later keys and not stored.
 */
#include "Lesson.h"

#include "DisplayKind.h"
#include "LessonLimits.h"
#include "ModelParts.h"
#include "ViewPresets.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

QString LocalText::in(const QString &language) const
{
    // The fallback applies only when the language has no entry; an entry that is present but empty
    // is returned as it is.
    return byLanguage.value(language, byLanguage.value(QStringLiteral("en")));
}

namespace {

// One blank translation is enough, even if the other languages are filled in; white space alone
// counts as blank.
bool HasEmptyText(const LocalText &text)
{
    if (text.byLanguage.isEmpty())
        return true;
    for (const QString &words : text.byLanguage)
        if (words.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

QString Clipped(const QString &text)
{
    constexpr qsizetype Longest = 60;
    // The dots count towards the limit: 61 characters become 57 and three dots, 60 in all.
    return text.size() <= Longest ? text : text.left(Longest - 3) + QStringLiteral("...");
}

bool NumberAnswer::Accepts(double typed) const
{
    // A boundary typed as it is written counts, whatever the binary fractions make of it.
    const double slack = 1e-9 * std::max({1.0, std::abs(value), std::abs(typed)});
    // With value 0.3 and tolerance 0.1, a typed 0.4 differs by slightly more than 0.1 in binary;
    // the slack of 1e-9 lets it count. The slack grows with numbers above 1, as their rounding
    // errors do.
    return std::abs(typed - value) <= tolerance + slack;
}

QuestionFault FindQuestionFault(const Question &question)
{
    // The number branch returns on its own, so the answer checks below never see a question that
    // has a number and rightly no answers.
    if (question.number) {
        const NumberAnswer &number = *question.number;
        if (!question.answers.empty())
            return {QuestionFault::AnswersAndNumber};
        if (HasEmptyText(question.text))
            return {QuestionFault::EmptyQuestion};
        // Line breaks and tabs are control characters, so either one makes the unit invalid.
        const bool oneLine = std::none_of(number.unit.begin(), number.unit.end(),
                                          [](QChar c) { return c.category() == QChar::Other_Control; });
        if (!std::isfinite(number.value) || !std::isfinite(number.tolerance) || number.tolerance < 0 ||
            number.unit.size() > MostUnitCharacters || !oneLine)
            return {QuestionFault::BadNumber};
        return {};
    }
    const auto count = static_cast<int>(question.answers.size());
    if (count < FewestAnswers || count > MostAnswers)
        return {QuestionFault::AnswerCount};
    if (HasEmptyText(question.text))
        return {QuestionFault::EmptyQuestion};
    // Keeps the index of the first empty answer, so that the message can point to it.
    for (int i = 0; i < count; ++i)
        if (HasEmptyText(question.answers[i].text))
            return {QuestionFault::EmptyAnswer, i};
    if (std::none_of(question.answers.begin(), question.answers.end(), [](const Answer &a) { return a.right; }))
        return {QuestionFault::NoRightAnswer};
    return {};
}

QString QuestionProblem(const Question &question)
{
    const QuestionFault fault = FindQuestionFault(question);
    switch (fault.kind) {
    case QuestionFault::None: break;
    case QuestionFault::AnswerCount:
        return QCoreApplication::translate("Lesson", "\"question\" takes a list of %1 to %2 answers in \"answers\", not %3")
            .arg(FewestAnswers).arg(MostAnswers).arg(question.answers.size());
    case QuestionFault::EmptyQuestion: return QCoreApplication::translate("Lesson", "\"question\" has an empty \"text\"");
    case QuestionFault::EmptyAnswer:
        // The index counts from 0 and the message from 1.
        return QCoreApplication::translate("Lesson", "answer %1 of \"question\" has an empty \"text\"").arg(fault.answer + 1);
    case QuestionFault::NoRightAnswer:
        return QCoreApplication::translate("Lesson", "\"question\" has no right answer; give at least one answer \"right\": true");
    case QuestionFault::AnswersAndNumber:
        return QCoreApplication::translate("Lesson", "\"question\" has both \"answers\" and a \"number\"; a question has one of them");
    case QuestionFault::BadNumber:
        return QCoreApplication::translate("Lesson", "the \"number\" of \"question\" takes a finite \"value\", a \"tolerance\" from 0 and "
                              "a \"unit\" of at most %1 characters on one line").arg(MostUnitCharacters);
    }
    return {};
}

int Lesson::FormatVersion() const
{
    // A step that uses none of the later keys leaves this at 1; a single highlight anywhere raises
    // it to 2.
    int version = 1;
    for (const LessonStep &step : steps)
        for (const LaterStepKey &later : LaterStepKeys)
            if (later.usedBy(step))
                version = std::max(version, later.version);
    return version;
}

const NamedPlot &NamedPlotOf(PlotAxis axis)
{
    // The result is dereferenced without a test for the end, so each PlotAxis must have a row in
    // NamedPlots.
    return *std::find_if(NamedPlots.begin(), NamedPlots.end(), [axis](const NamedPlot &named) { return named.axis == axis; });
}

namespace {

// Why the step's controls do not show the experiment its plot belongs to, if they do not.
QString PlotProblem(const NamedPlot &plot, DisplayKind model, const ControlState &controls)
{
    if (plot.model != model)
        return QCoreApplication::translate("Lesson", "\"plot\" %1 is a plot of the %2, not of the %3")
            .arg(QLatin1String(plot.name), QLatin1String(ModelName(plot.model)), QLatin1String(ModelName(model)));
    if (!plot.needsControl)
        return {};
    // The models are equal by now, so the control is looked up in the model the plot belongs to.
    // The name in needsControl must exist there, because the result is used at once. For "phi", a
    // MalusCheck of 0 gives a message asking for 1.
    const int value = FindControl(model, QLatin1String(plot.needsControl))->read(controls);
    if (value == plot.needsValue)
        return {};
    return QCoreApplication::translate("Lesson", "\"plot\" %1 needs %2 %3 in \"set\", not %4")
        .arg(QLatin1String(plot.name), QLatin1String(plot.needsControl))
        .arg(plot.needsValue)
        .arg(value);
}

} // namespace

// The order matters: parts and plot are judged against the finished controls, so those come first.
StepResolution ResolveStep(const LessonStep &step)
{
    StepResolution result;
    StepState &state = result.state;
    state.model = step.model;
    state.orthographic = !step.perspective;
    // Set before the loop, so that a control named in the step can still override it.
    state.controls.tube.model3D = step.perspective;
    for (const auto &[name, value] : step.set) {
        // The first control that is refused ends the work, which leaves the pose and highlights at
        // their defaults.
        result.error = SetControl(step.model, state.controls, name, QString::number(value));
        if (!result.error.isEmpty())
            return result;
    }
    result.error = FinishControls(state.controls);

    // A named view then turns this pose in place.
    state.pose = step.pose.value_or(InitialPose(step.model));
    if (step.view) {
        if (const ViewPreset *preset = FindViewPreset(*step.view))
            TurnToPreset(state.pose, *preset);
        else
            result.error = QCoreApplication::translate("Lesson", "no view \"%1\"").arg(*step.view);
    }
    // The controls are passed along because the parts a model draws can depend on them.
    if (result.error.isEmpty() && !step.highlight.isEmpty()) {
        const PartLookup lookup = FindParts(step.model, state.controls, step.highlight);
        state.highlighted = lookup.marks;
        if (lookup.unknown) {
            result.error = QCoreApplication::translate("Lesson", "\"highlight\" takes the ids of parts the %1 draws here (%2), not \"%3\"")
                               .arg(QLatin1String(ModelName(step.model)), lookup.known.join(QStringLiteral(", ")),
                                    Clipped(*lookup.unknown));
            // Adds a hint for each other model that knows the part with default controls, for a
            // step that names the wrong model.
            for (DisplayKind other : AllDisplayKinds)
                if (other != step.model && !FindParts(other, ControlState{}, {*lookup.unknown}).unknown)
                    result.error += QStringLiteral(" (%1 is a part of the %2)").arg(*lookup.unknown, QLatin1String(ModelName(other)));
        }
    }
    // Checked last, so an earlier error is not replaced by one about the plot.
    if (result.error.isEmpty() && step.plot)
        result.error = PlotProblem(NamedPlotOf(*step.plot), step.model, state.controls);
    return result;
}
