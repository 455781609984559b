#include "SettingsForm.h"

#include "PoseReadout.h"
#include "ViewPresets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

void TSettingsForm::ApplyPreset(const char *name)
{
    const ViewPreset &preset = ViewPresetNamed(name);
    for (DisplayKind kind : AllDisplayKinds) {
        DisplayWindow *window = WindowOf(kind);
        if (!window)
            continue;
        TurnToPreset(window->Pose(), preset);
    }
}

void TSettingsForm::Button1Click() { ApplyPreset("above"); }
void TSettingsForm::Button2Click() { ApplyPreset("below"); }
void TSettingsForm::Button3Click() { ApplyPreset("front"); }
void TSettingsForm::Button4Click() { ApplyPreset("behind"); }
void TSettingsForm::Button5Click() { ApplyPreset("right"); }
void TSettingsForm::Button8Click() { ApplyPreset("left"); }
void TSettingsForm::Button6Click() { ApplyPreset("diagonal"); }

// Both projection buttons: the group has already set which one is down.
void TSettingsForm::viewOrthoClick()
{
    Model3DCheck->setChecked(viewPerspective->isChecked());
}

void TSettingsForm::viewPerspectiveClick()
{
    viewOrthoClick();
}

void TSettingsForm::PositionsTmrTimer()
{
    FollowParts();
    // The last open kind in the order tube, LCD, plasma wins.
    const DisplayWindow *shown = nullptr;
    for (DisplayKind kind : AllDisplayKinds)
        if (const DisplayWindow *window = WindowOf(kind))
            shown = window;
    if (!shown)
        return;
    m_positionsCaption = PoseReadoutText(shown->Pose(), QLocale().decimalPoint().at(0));
    // The label breaks lines at the line feed alone; a carriage return would show as a blank.
    PositionsLbl->setText(QString(m_positionsCaption).remove(QLatin1Char('\r')));
}
