/*
 * Reaches the settings form's controls by display kind and name, sets them from a plain integer
 * and collects their values. A constant table ties each kind and name to a small function that
 * fetches the widget from whichever form it is given. PanelControl searches that table, and
 * SetPanelControl then goes by the type of the widget it is handed, not by its name.
 */
#include "PanelControls.h"

#include "ColorTrackBar.h"
#include "RadioGroup.h"
#include "SettingsForm.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <cstring>

namespace {

// Makes one plain function per form member, all with the same signature, so that members of
// different widget types fit in one table. A pointer to a QCheckBox member does not convert to a
// pointer to a QWidget member, but the widget pointer returned here does. That conversion needs
// the full class definitions, hence the control headers above.
template <auto Member>
QWidget *Widget(const TSettingsForm &form)
{
    return form.*Member;
}

struct PanelEntry {
    DisplayKind kind;
    const char *name;
    QWidget *(*widget)(const TSettingsForm &);
};

using F = TSettingsForm;
// The strings must match the callers' names exactly, including case. A misspelt member fails to
// compile, but a misspelt string only makes PanelControl return null. The kind is part of the key,
// so "HideRibs" is found for Plasma and not for Tube.
const PanelEntry PanelEntries[] = {
    {DisplayKind::Tube, "EinschaltenBtn", Widget<&F::EinschaltenBtn>},
    {DisplayKind::Tube, "BraunBtn", Widget<&F::BraunBtn>},
    {DisplayKind::Tube, "TVBtn", Widget<&F::TVBtn>},
    {DisplayKind::Tube, "horizontalTrack", Widget<&F::horizontalTrack>},
    {DisplayKind::Tube, "verticalTrack", Widget<&F::verticalTrack>},
    {DisplayKind::Tube, "AblenkungRBs", Widget<&F::AblenkungRBs>},
    {DisplayKind::Tube, "AutoAblenkung", Widget<&F::AutoAblenkung>},
    {DisplayKind::Tube, "AblenkungSpeedTrack", Widget<&F::AblenkungSpeedTrack>},
    {DisplayKind::Tube, "AutoAblenkungStep", Widget<&F::AutoAblenkungStep>},
    {DisplayKind::Tube, "ColorElectronsCheck", Widget<&F::ColorElectronsCheck>},
    {DisplayKind::Tube, "ColorTrackR", Widget<&F::ColorTrackR>},
    {DisplayKind::Tube, "ColorTrackG", Widget<&F::ColorTrackG>},
    {DisplayKind::Tube, "ColorTrackB", Widget<&F::ColorTrackB>},
    {DisplayKind::Tube, "TubeLightProgress", Widget<&F::TubeLightProgress>},
    {DisplayKind::Tube, "Model3DCheck", Widget<&F::Model3DCheck>},
    {DisplayKind::Tube, "LochmaskeCheck", Widget<&F::LochmaskeCheck>},
    {DisplayKind::Tube, "BlackScreen", Widget<&F::BlackScreen>},
    {DisplayKind::Tube, "showCaptionsRoehre", Widget<&F::showCaptionsRoehre>},
    {DisplayKind::Tube, "KathodeCaption", Widget<&F::KathodeCaption>},
    {DisplayKind::Tube, "AnodeCaption", Widget<&F::AnodeCaption>},
    {DisplayKind::Tube, "AblenkungCaption", Widget<&F::AblenkungCaption>},
    {DisplayKind::Tube, "LeuchtschirmCaption", Widget<&F::LeuchtschirmCaption>},
    {DisplayKind::Lcd, "LCDTurnedOn", Widget<&F::LCDTurnedOn>},
    {DisplayKind::Lcd, "LCDColorR", Widget<&F::LCDColorR>},
    {DisplayKind::Lcd, "LCDColorG", Widget<&F::LCDColorG>},
    {DisplayKind::Lcd, "LCDColorB", Widget<&F::LCDColorB>},
    {DisplayKind::Lcd, "LCDLightProgress", Widget<&F::LCDLightProgress>},
    {DisplayKind::Lcd, "showCaptionsLCD", Widget<&F::showCaptionsLCD>},
    {DisplayKind::Lcd, "ShowPixelR", Widget<&F::ShowPixelR>},
    {DisplayKind::Lcd, "ShowPixelG", Widget<&F::ShowPixelG>},
    {DisplayKind::Lcd, "ShowPixelB", Widget<&F::ShowPixelB>},
    {DisplayKind::Lcd, "fullSizedPixels", Widget<&F::fullSizedPixels>},
    {DisplayKind::Plasma, "PlasmaPixelsX", Widget<&F::PlasmaPixelsX>},
    {DisplayKind::Plasma, "PlasmaPixelsY", Widget<&F::PlasmaPixelsY>},
    {DisplayKind::Plasma, "HideRibs", Widget<&F::HideRibs>},
    {DisplayKind::Plasma, "showCaptionsPlasma", Widget<&F::showCaptionsPlasma>},
    {DisplayKind::Plasma, "PlasmaTranslateLayers", Widget<&F::PlasmaTranslateLayers>},
};

} // namespace

QWidget *PanelControl(const TSettingsForm &form, DisplayKind kind, const char *name)
{
    // Compares the characters, since equal names may lie at different addresses; name must not be
    // null. The member is read at the moment of the call, so the form has to have built its pages
    // by then.
    for (const PanelEntry &entry : PanelEntries)
        if (entry.kind == kind && std::strcmp(entry.name, name) == 0)
            return entry.widget(form);
    return nullptr;
}

// The first cast that fits decides how the value is used: an item index, a position, a number or a
// button state. A null control, which PanelControl returns for an unknown name, fails every cast
// and is left alone.
void SetPanelControl(QWidget *control, int value)
{
    if (auto *group = qobject_cast<RadioGroup *>(control)) {
        group->SetItemIndex(value);
    } else if (auto *bar = qobject_cast<ColorTrackBar *>(control)) {
        bar->SetPosition(value);
    } else if (auto *field = qobject_cast<SpinEdit *>(control)) {
        field->setValue(value);
    } else if (auto *track = qobject_cast<QSlider *>(control)) {
        track->setValue(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A button of a group that always has one down comes up only when its partner is pressed.
        const bool partnerRaisesIt = button->group() && button->group()->exclusive();
        // Any value but 0 means down. A checked box given 1 is left as it is; given 0 it is
        // clicked once and comes up. In an exclusive group that click would change nothing, so it
        // is not made.
        if (button->isChecked() != (value != 0) && (value != 0 || !partnerRaisesIt))
            button->click();
    }
}

// Combines the form's own option readers with four values read straight from their widgets, so
// every page must be built first. Nothing on the form is changed.
ControlState PanelControlState(const TSettingsForm &form)
{
    ControlState state;
    state.tube = form.CurrentTubeOptions();
    state.autoDeflection = form.AutoAblenkung->isChecked();
    state.autoInterval = form.AblenkungSpeedTrack->value();
    state.autoStep = form.AutoAblenkungStep->TextValue();
    state.lcd = form.CurrentLcdOptions();
    state.lcdFullSize = form.fullSizedPixels->isChecked();
    state.plasma = form.CurrentPlasmaOptions();
    return state;
}
