/*
 * Picks lesson texts by language and builds the full state a step shows, starting from default
 * controls and applying the step's own settings over them.
 */
#include "Lesson.h"

#include "ViewPresets.h"

QString LocalText::in(const QString &language) const
{
    return byLanguage.value(language, byLanguage.value(QStringLiteral("en")));
}

StepResolution ResolveStep(const LessonStep &step)
{
    StepResolution result;
    StepState &state = result.state;
    state.model = step.model;
    state.orthographic = !step.perspective;
    // Has to come before the loop, so that a step naming the same control in its set overrides it.
    state.controls.tube.model3D = step.perspective;
    for (const auto &[name, value] : step.set) {
        result.error = SetControl(step.model, state.controls, name, QString::number(value));
        // The first refused control ends the work, with the controls unfinished and the pose still
        // at its default.
        if (!result.error.isEmpty())
            return result;
    }
    result.error = FinishControls(state.controls);

    state.pose = step.pose.value_or(InitialPose(step.model));
    if (step.view) {
        if (const ViewPreset *preset = FindViewPreset(*step.view))
            TurnToPreset(state.pose, *preset);
        else
            result.error = QStringLiteral("no view \"%1\"").arg(*step.view);
    }
    return result;
}
