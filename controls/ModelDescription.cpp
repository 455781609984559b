/*
 * Puts a model window into words by joining sentences with single spaces. The model's own come
 * first, from the describer its kind picks, then the view, then the selected part if the state has
 * one with that mark. Sentences are looked up in the context "ModelDescription", the part's name
 * in its table's own context.
 */
#include "ModelDescription.h"

#include "ModelParts.h"
#include "ViewPresets.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Angles differ by whole turns only.
bool SameAngle(float a, float b)
{
    // Example: 270 and -90 differ by 360, exactly one turn, and count as the same; 0 and 180
    // differ by half a turn and do not. The tolerance is in turns, about 0.00036 degrees.
    const double turns = (a - b) / 360.0;
    return std::abs(turns - std::round(turns)) < 1e-6;
}

// The text comes back untranslated, only marked for translation, so the caller has to pass it
// through translate.
const char *PresetView(const ViewPose &pose)
{
    static constexpr struct {
        const char *preset;
        const char *seen;
    } seenFrom[] = {
        {"above", QT_TRANSLATE_NOOP("ModelDescription", "Seen from above")},
        {"below", QT_TRANSLATE_NOOP("ModelDescription", "Seen from below")},
        {"front", QT_TRANSLATE_NOOP("ModelDescription", "Seen from the front")},
        {"behind", QT_TRANSLATE_NOOP("ModelDescription", "Seen from behind")},
        {"right", QT_TRANSLATE_NOOP("ModelDescription", "Seen from the right")},
        {"diagonal", QT_TRANSLATE_NOOP("ModelDescription", "Seen from above, diagonally from the front left")},
        {"left", QT_TRANSLATE_NOOP("ModelDescription", "Seen from the left")},
    };
    for (const auto &view : seenFrom) {
        const ViewPreset &preset = ViewPresetNamed(view.preset);
        // All three angles must match one by one; a pose that reaches the same view through other
        // angles counts as the user's own.
        if (SameAngle(pose.RotationX, preset.rotationX) && SameAngle(pose.RotationY, preset.rotationY) &&
            SameAngle(pose.RotationZ, preset.rotationZ))
            return view.seen;
    }
    return QT_TRANSLATE_NOOP("ModelDescription", "Turned to a view of your own");
}

} // namespace

QString ViewDescription(const ViewPose &pose, bool orthographic)
{
    return QCoreApplication::translate("ModelDescription", "%1, %2.").arg(QCoreApplication::translate("ModelDescription", PresetView(pose)),
                             orthographic ? QCoreApplication::translate("ModelDescription", "without perspective") : QCoreApplication::translate("ModelDescription", "in perspective"));
}

QString ModelDescription(DisplayKind kind, const ControlState &state, const ViewPose &pose, bool orthographic,
                         int selectedPart)
{
    QString text;
    switch (kind) {
    case DisplayKind::Tube: text = TubeDescription(state.tube); break;
    case DisplayKind::Lcd: text = LcdDescription(state.lcd); break;
    case DisplayKind::Plasma: text = PlasmaDescription(state.plasma); break;
    }
    text += QLatin1Char(' ') + ViewDescription(pose, orthographic);
    // Made anew for this state, since the parts drawn depend on it; a mark without a part adds no
    // sentence.
    const PartTable parts = ModelParts(kind, state);
    if (const PartText *selected = parts.ByMark(selectedPart))
        text += QLatin1Char(' ') +
                QCoreApplication::translate("ModelDescription", "Selected part: %1.").arg(QCoreApplication::translate(parts.context, selected->name));
    return text;
}
