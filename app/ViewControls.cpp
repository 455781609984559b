#include "SettingsForm.h"

#include "PoseReadout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

void TSettingsForm::ApplyPreset(float rotationX, float rotationY, float rotationZ)
{
    for (DisplayKind kind : AllDisplayKinds) {
        DisplayWindow *window = WindowOf(kind);
        if (!window)
            continue;
        ViewPose &pose = window->Pose();
        pose.RotationX = rotationX;
        pose.RotationY = rotationY;
        pose.RotationZ = rotationZ;
    }
}

void TSettingsForm::Button1Click() { ApplyPreset(90, 0, 0); }
void TSettingsForm::Button2Click() { ApplyPreset(-90, 0, 0); }
void TSettingsForm::Button3Click() { ApplyPreset(0, -90, 0); }
void TSettingsForm::Button4Click() { ApplyPreset(0, 90, 0); }
void TSettingsForm::Button5Click() { ApplyPreset(0, 180, 0); }
void TSettingsForm::Button8Click() { ApplyPreset(0, 0, 0); }
void TSettingsForm::Button6Click() { ApplyPreset(45, -45, 0); }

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
