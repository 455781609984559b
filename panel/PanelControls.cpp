/*
 * Finds a panel widget by its name in the models' table and sets it from an integer.
 * SetPanelControl tries one widget class after another, and a null or unknown widget is left
 * alone.
 */
#include "PanelControls.h"

#include "ColorTrackBar.h"
#include "ModelControls.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

QWidget *PanelControl(const QWidget &panel, DisplayKind kind, const char *name)
{
    // The name must be in the table for this kind before the panel is searched, so a widget of
    // another model is not returned by mistake.
    const NamedControl *control = FindControl(kind, QLatin1String(name));
    return control ? panel.findChild<QWidget *>(QLatin1String(control->name)) : nullptr;
}

void SetPanelControl(QWidget *control, int value)
{
    if (auto *group = qobject_cast<RadioGroup *>(control)) {
        group->SetItemIndex(value);
    } else if (auto *bar = qobject_cast<ColorTrackBar *>(control)) {
        bar->SetPosition(value);
    } else if (auto *field = qobject_cast<QSpinBox *>(control)) {
        field->setValue(value);
    } else if (auto *track = qobject_cast<QSlider *>(control)) {
        track->setValue(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A button of a group that always has one down comes up only when its partner is pressed.
        const bool partnerRaisesIt = button->group() && button->group()->exclusive();
        // A click toggles, so it is made only when the state differs. For a checked button in an
        // exclusive group a value of 0 does nothing, as a click could not raise it.
        if (button->isChecked() != (value != 0) && (value != 0 || !partnerRaisesIt))
            button->click();
    }
}
