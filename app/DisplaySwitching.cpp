#include "SettingsForm.h"

#include "BraunForm.h"
#include "KeyTracker.h"
#include "LCDForm.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PlasmaForm.h"

#include <QPushButton>

DisplayEnvironment TSettingsForm::MakeDisplayEnvironment()
{
    DisplayEnvironment environment;
    environment.idleSlot = &m_idleSlot;
    environment.keys = m_keys;
    environment.tick = m_tick;
    environment.isOrthographic = [this] { return viewOrtho->isChecked(); };
    environment.bringMainWindowToFront = [this] {
        show();
        raise();
        activateWindow();
    };
    environment.textures = m_textures;
    return environment;
}

void TSettingsForm::AddModelWindow(DisplayWindow *window)
{
    connect(window, &DisplayWindow::Closed, this, &TSettingsForm::ModelWindowClosed);
    m_mdiArea->addSubWindow(window);
    window->adjustSize();  // the client size it has when not maximised
    window->showMaximized();
}

void TSettingsForm::OpenTube()
{
    BraunForm = new TBraunForm([this] { return CurrentTubeOptions(); }, MakeDisplayEnvironment());
    AddModelWindow(BraunForm);
    PageControl1->SetTabVisible(StrahlenRoehreTab, true);
    PageControl1->SetTabVisible(OptionsTube, true);
}

void TSettingsForm::OpenLCD()
{
    LCDForm = new TLCDForm([this] { return CurrentLcdOptions(); }, MakeDisplayEnvironment());
    AddModelWindow(LCDForm);
    PageControl1->SetTabVisible(StrahlenLCDTab, true);
    PageControl1->SetTabVisible(OptionsLCD, true);
}

void TSettingsForm::OpenPlasma()
{
    PlasmaForm = new TPlasmaForm([this] { return CurrentPlasmaOptions(); }, MakeDisplayEnvironment());
    AddModelWindow(PlasmaForm);
    PageControl1->SetTabVisible(OptionsPlasma, true);
}

void TSettingsForm::CloseTube()
{
    if (!BraunForm)
        return;
    m_closingFromPanel = true;
    BraunForm->close();
    m_closingFromPanel = false;
}

void TSettingsForm::CloseLCD()
{
    if (!LCDForm)
        return;
    m_closingFromPanel = true;
    LCDForm->close();
    m_closingFromPanel = false;
}

void TSettingsForm::ClosePlasma()
{
    if (!PlasmaForm)
        return;
    m_closingFromPanel = true;
    PlasmaForm->close();
    m_closingFromPanel = false;
}

// Whichever way a model window closes its reference empties and its pages hide. Closed from its
// own frame, it also raises its screen-type button; closed by a screen-type button, the buttons
// keep the state their group gave them.
void TSettingsForm::ModelWindowClosed(DisplayWindow *window)
{
    if (window == BraunForm) {
        BraunForm = nullptr;
        PageControl1->SetTabVisible(StrahlenRoehreTab, false);
        PageControl1->SetTabVisible(OptionsTube, false);
        if (!m_closingFromPanel)
            SpeedButton1->setChecked(false);
    } else if (window == LCDForm) {
        LCDForm = nullptr;
        PageControl1->SetTabVisible(StrahlenLCDTab, false);
        PageControl1->SetTabVisible(OptionsLCD, false);
        if (!m_closingFromPanel)
            SpeedButton2->setChecked(false);
    } else if (window == PlasmaForm) {
        PlasmaForm = nullptr;
        PageControl1->SetTabVisible(OptionsPlasma, false);
        if (!m_closingFromPanel)
            SpeedButton3->setChecked(false);
    }
}

// Group 3 may be all up: pressing an up button puts it down and raises the others; pressing the
// down button raises it. The click has already toggled the pressed button.
void TSettingsForm::ScreenTypeClick(QPushButton *pressed)
{
    if (pressed->isChecked()) {
        for (QPushButton *other : {SpeedButton1, SpeedButton2, SpeedButton3})
            if (other != pressed)
                other->setChecked(false);
    }
}

void TSettingsForm::SpeedButton1Click()
{
    if (BraunForm) {
        CloseTube();
        return;
    }
    const bool ctrl = m_isCtrlHeld();
    if (LCDForm && !ctrl)
        CloseLCD();
    if (PlasmaForm && !ctrl)
        ClosePlasma();
    OpenTube();
}

void TSettingsForm::SpeedButton2Click()
{
    if (LCDForm) {
        CloseLCD();
        return;
    }
    const bool ctrl = m_isCtrlHeld();
    if (BraunForm && !ctrl)
        CloseTube();
    if (PlasmaForm && !ctrl)
        ClosePlasma();
    OpenLCD();
}

void TSettingsForm::SpeedButton3Click()
{
    if (PlasmaForm) {
        ClosePlasma();
        return;
    }
    const bool ctrl = m_isCtrlHeld();
    if (BraunForm && !ctrl)
        CloseTube();
    if (LCDForm && !ctrl)
        CloseLCD();
    OpenPlasma();
}

void TSettingsForm::Button7Click()
{
    QMdiSubWindow *active = m_mdiArea->currentSubWindow();
    if (!isFullScreen()) {
        // Borderless and covering the screen without re-creating the window, so the model
        // windows keep their GL contexts.
        showFullScreen();
        if (active)
            active->showNormal();
    } else {
        showNormal();
        if (active)
            active->showMaximized();
    }
}

void TSettingsForm::ToggleActiveModelWindow()
{
    QMdiSubWindow *active = m_mdiArea->currentSubWindow();
    if (!active)
        return;
    if (active->isMaximized() || active->isMinimized())
        active->showNormal();
    else
        active->showMaximized();
}
