#include "SettingsForm.h"

#include "BraunForm.h"
#include "KeyTracker.h"
#include "LCDForm.h"
#include "LcdMeasuring.h"
#include "MeasuringPanel.h"
#include "ModelExperiments.h"
#include "ModelArea.h"
#include "OpenGlCheck.h"
#include "PageControl.h"
#include "PlainMessage.h"
#include "PlasmaForm.h"
#include "PlasmaMeasuring.h"
#include "TubeMeasuring.h"
#include "VideoFile.h"

#include <QPushButton>

DisplayEnvironment TSettingsForm::MakeDisplayEnvironment()
{
    DisplayEnvironment environment;
    environment.idleSlot = &m_idleSlot;
    environment.framePacer = m_framePacer;
    environment.keys = m_keys;
    environment.tick = m_tick;
    environment.isOrthographic = [this] { return viewOrtho->isChecked(); };
    environment.colourScheme = [this] { return CurrentColourScheme(); };
    environment.bringMainWindowToFront = [this] {
        show();
        raise();
        activateWindow();
    };
    environment.textures = m_textures;
    if (VideoRecordingAvailable())
        environment.recordVideo = [this](DisplayWindow &window) { RecordVideoOf(window); };
    return environment;
}

void TSettingsForm::AddModelWindow(DisplayWindow *window)
{
    // Checked before the window joins the main window: a GL surface that cannot draw would turn
    // the whole main window black.
    QString problem = OpenGlProblem();
    if (problem.isEmpty()) {
        connect(window, &DisplayWindow::Closed, this, &TSettingsForm::ModelWindowClosed);
        connect(window, &DisplayWindow::PartSelected, this, [this, window](int mark) { FollowSelection(window, mark); });
        m_mdiArea->addSubWindow(window);
        window->adjustSize();  // the client size it has when not maximised
        window->showMaximized();  // in full screen, the layout makes it fill the area instead
        if (!window->IsCreated())
            problem = tr("The window's OpenGL context could not be set up.");
    }
    if (!problem.isEmpty()) {
        ModelWindowFailed(window, problem);
        return;
    }
    ShowPagesOf(window->Kind(), true);
    FollowParts();
    DescribeModelWindows();
}

// The window goes, its reference empties and its button rises; the panel goes on.
void TSettingsForm::ModelWindowFailed(DisplayWindow *window, const QString &problem)
{
    const DisplayKind kind = window->Kind();
    const QString title = window->windowTitle();
    disconnect(window, nullptr, this, nullptr);
    delete window;
    ControlsOf(kind).button->setChecked(false);
    ShowPlainMessage(this, QMessageBox::Critical, windowTitle(), NoOpenGlMessage(title, problem));
}

void TSettingsForm::OpenTube()
{
    DisplayEnvironment environment = MakeDisplayEnvironment();
    environment.playPause = [this] { ToggleSweepPause(); };
    BraunForm = new TBraunForm([this] { return CurrentTubeOptions(); }, std::move(environment));
    AddModelWindow(BraunForm);
}

void TSettingsForm::OpenLCD()
{
    LCDForm = new TLCDForm([this] { return CurrentLcdOptions(); }, MakeDisplayEnvironment());
    AddModelWindow(LCDForm);
}

void TSettingsForm::OpenPlasma()
{
    DisplayEnvironment environment = MakeDisplayEnvironment();
    environment.playPause = [this] { ToggleSubfieldPause(); };
    PlasmaForm = new TPlasmaForm([this] { return CurrentPlasmaOptions(); }, std::move(environment));
    AddModelWindow(PlasmaForm);
}

DisplayWindow *TSettingsForm::WindowOf(DisplayKind kind) const
{
    switch (kind) {
    case DisplayKind::Tube: return BraunForm;
    case DisplayKind::Lcd: return LCDForm;
    case DisplayKind::Plasma: return PlasmaForm;
    }
    return nullptr;
}

TSettingsForm::KindControls TSettingsForm::ControlsOf(DisplayKind kind) const
{
    switch (kind) {
    case DisplayKind::Tube: return {SpeedButton1, {StrahlenRoehreTab, OptionsTube, MeasureTab}};
    case DisplayKind::Lcd: return {SpeedButton2, {StrahlenLCDTab, OptionsLCD, MeasureLcdTab}};
    case DisplayKind::Plasma: return {SpeedButton3, {OptionsPlasma, MeasurePlasmaTab}};
    }
    return {};
}

void TSettingsForm::ShowPagesOf(DisplayKind kind, bool visible)
{
    for (QWidget *page : ControlsOf(kind).pages)
        PageControl1->SetTabVisible(page, visible);
}

void TSettingsForm::ShowPanelPage(DisplayKind kind, PanelPage page)
{
    switch (page) {
    case PanelPage::Measure:
        PageControl1->SetActivePage(kind == DisplayKind::Tube ? MeasureTab : kind == DisplayKind::Lcd ? MeasureLcdTab : MeasurePlasmaTab);
        break;
    }
}

MeasuringPanels *TSettingsForm::MeasuringPanelsOf(DisplayKind model) const
{
    switch (model) {
    case DisplayKind::Tube: return RecordedPoints;
    case DisplayKind::Lcd: return LcdRecordedPoints;
    case DisplayKind::Plasma: return PlasmaRecordedPoints;
    }
    return nullptr;
}

void TSettingsForm::ChoosePlot(PlotAxis axis)
{
    MeasuringPanels *pages = MeasuringPanelsOf(NamedPlotOf(axis).model);
    const PlottedExperiments plotted = ExperimentsPlotting(axis);
    for (const int experiment : plotted.experiments)
        pages->ChooseXAxis(experiment, plotted.xChoice);
}

RecordedExperiment TSettingsForm::MeasuredPoints(DisplayKind model, int experiment) const
{
    const MeasuringPanel *panel = MeasuringPanelsOf(model)->Panel(experiment);
    // A page never shown has recorded nothing.
    if (!panel)
        return {};
    return {panel->Table().Rows(), panel->ChosenXAxis()};
}

void TSettingsForm::Open(DisplayKind kind)
{
    switch (kind) {
    case DisplayKind::Tube: OpenTube(); break;
    case DisplayKind::Lcd: OpenLCD(); break;
    case DisplayKind::Plasma: OpenPlasma(); break;
    }
}

void TSettingsForm::Close(DisplayKind kind)
{
    DisplayWindow *window = WindowOf(kind);
    if (!window)
        return;
    m_closingFromPanel = true;
    window->close();
    m_closingFromPanel = false;
}

void TSettingsForm::CloseTube() { Close(DisplayKind::Tube); }
void TSettingsForm::CloseLCD() { Close(DisplayKind::Lcd); }
void TSettingsForm::ClosePlasma() { Close(DisplayKind::Plasma); }

// Whichever way a model window closes its reference empties and its pages hide. Closed from its
// own frame, it also raises its screen-type button; closed by a screen-type button, the buttons
// keep the state their group gave them.
void TSettingsForm::ModelWindowClosed(DisplayWindow *window)
{
    const DisplayKind kind = window->Kind();
    if (WindowOf(kind) != window)
        return;
    switch (kind) {
    case DisplayKind::Tube: BraunForm = nullptr; break;
    case DisplayKind::Lcd: LCDForm = nullptr; break;
    case DisplayKind::Plasma: PlasmaForm = nullptr; break;
    }
    ShowPagesOf(kind, false);
    FollowParts();
    if (!m_closingFromPanel)
        ControlsOf(kind).button->setChecked(false);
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

// Decides by the references, not by the button states: an open window of the kind closes;
// otherwise the other kinds close, in the order tube, LCD, plasma, unless Ctrl is held, and the
// kind opens, so the new window is the rendering one.
void TSettingsForm::SwitchDisplay(DisplayKind kind)
{
    if (WindowOf(kind)) {
        Close(kind);
        return;
    }
    const bool ctrl = m_isCtrlHeld();
    for (DisplayKind other : AllDisplayKinds)
        if (other != kind && !ctrl)
            Close(other);
    Open(kind);
}

void TSettingsForm::SpeedButton1Click() { SwitchDisplay(DisplayKind::Tube); }
void TSettingsForm::SpeedButton2Click() { SwitchDisplay(DisplayKind::Lcd); }
void TSettingsForm::SpeedButton3Click() { SwitchDisplay(DisplayKind::Plasma); }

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
