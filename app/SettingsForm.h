#pragma once

#include "BeamOptionsPage.h"
#include "DisplayWindow.h"
#include "IdleSlot.h"
#include "LcdLightPage.h"
#include "LcdMeasurePage.h"
#include "LcdOptions.h"
#include "LcdOptionsPage.h"
#include "LessonHost.h"
#include "MeasurePage.h"
#include "ModelControls.h"
#include "ModelTime.h"
#include "PanelTranslations.h"
#include "PlasmaOptions.h"
#include "PlasmaMeasurePage.h"
#include "PlasmaOptionsPage.h"
#include "Preferences.h"
#include "TubeOptions.h"
#include "TubeOptionsPage.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

struct AnimationOffers;
struct PartText;
class MovedControls;

class FramePacer;
class KeyTracker;
class LessonBar;
class MeasuringPanels;
class LessonController;
class ModelArea;
class PageControl;
class PartsList;
class TBraunForm;
class TLCDForm;
class TPlasmaForm;
class QCheckBox;
class QComboBox;
class Notice;
class QLabel;
class QMdiSubWindow;
class QShortcut;
class QPushButton;
class QSlider;
class QTimer;

// The main window: the control panel on the left, the multi-document area the model windows
// open in on the right. The controls are the models' whole option state.
// Each option page is a base: its widgets keep the names the panel has always given them.
class TSettingsForm : public QMainWindow,
                      public LessonHost,
                      public PanelTranslations,
                      public BeamOptionsPage,
                      public TubeOptionsPage,
                      public MeasurePage,
                      public LcdLightPage,
                      public LcdOptionsPage,
                      public LcdMeasurePage,
                      public PlasmaOptionsPage,
                      public PlasmaMeasurePage {
    Q_OBJECT
public:
    // How the form learns whether Ctrl is down at a click; the platform's state by default.
    using ModifierQuery = std::function<bool()>;

    explicit TSettingsForm(QWidget *parent = nullptr);
    ~TSettingsForm() override;

    void SetCtrlQuery(ModifierQuery isCtrlHeld) { m_isCtrlHeld = std::move(isCtrlHeld); }
    void SetTextureEnvironment(TextureEnvironment textures) { m_textures = std::move(textures); }
    void SetTickSource(TickSource tick) { m_tick = std::move(tick); }

    void OpenTube();
    void CloseTube();
    void OpenLCD();
    void CloseLCD();
    void OpenPlasma();
    void ClosePlasma();

    // The option values the scenes read every frame.
    TubeOptions CurrentTubeOptions() const;
    LcdOptions CurrentLcdOptions() const;
    PlasmaOptions CurrentPlasmaOptions() const;
    // Every named control as the models run with it now, where the panel may show otherwise:
    // the sweep's timer, not its track, and the LCD window's size, not the Full Size box. A
    // recording starts from it and the descriptions tell it; ShownControls is the panel's.
    ControlState RunningControlState() const;

    // "Record Video..." of a model window's picture menu: the window's picture as it moves.
    void RecordVideoOf(DisplayWindow &window);

    // The Information page's choices: shown as this run has them (the command line may override
    // what is remembered), and remembered. Showing them writes nothing; a choice the user
    // changes afterwards joins the remembered ones, which then go to the writer (none by default:
    // nothing is remembered). A writer that fails (false) has the user told.
    using PreferenceWriter = std::function<bool(const Preferences &)>;
    void ShowPreferences(const Preferences &shown, const Preferences &remembered);
    void SetPreferenceWriter(PreferenceWriter write) { m_writePreferences = std::move(write); }
    ColourScheme CurrentColourScheme() const;

    // The one open window of each kind, or empty.
    QPointer<TBraunForm> BraunForm;
    QPointer<TLCDForm> LCDForm;
    QPointer<TPlasmaForm> PlasmaForm;

    const IdleSlot &RenderSlot() const override { return m_idleSlot; }
    DisplayWindow *WindowOf(DisplayKind kind) const override;
    QPushButton *ScreenTypeButton(DisplayKind kind) const override { return ControlsOf(kind).button; }
    ModelArea *MdiArea() const { return m_mdiArea; }
    KeyTracker *Keys() const override { return m_keys; }
    LessonController &Lessons() const { return *m_lessons; }
    // A strip across the bottom of the model area while it is visible, as high as it asks for
    // (heightForWidth), up to half the area.
    void SetModelAreaBar(LessonBar *bar) override;
    QWidget &HostWindow() override { return *this; }
    QWidget *ControlWidget(DisplayKind kind, const char *name) const override;
    QWidget *LessonsPageHolder() const override { return LessonsTab; }
    QPushButton *ProjectionButton(bool orthographic) const override { return orthographic ? viewOrtho : viewPerspective; }
    // The panel's named controls as they read: the track and the box.
    ControlState ShownControls() const override;
    void ShowPanelPage(DisplayKind kind, PanelPage page) override;
    void ChoosePlot(PlotAxis axis) override;
    RecordedExperiment MeasuredPoints(DisplayKind model, int experiment) const override;

    // Left column.
    PageControl *PageControl1 = nullptr;
    QWidget *StrahlenRoehreTab = nullptr;
    QWidget *TabSheet4 = nullptr;
    QWidget *LessonsTab = nullptr;
    QWidget *StrahlenLCDTab = nullptr;
    QWidget *OptionsPlasma = nullptr;
    QWidget *OptionsLCD = nullptr;
    QWidget *OptionsTube = nullptr;
    QWidget *MeasureTab = nullptr;
    QWidget *MeasureLcdTab = nullptr;
    QWidget *MeasurePlasmaTab = nullptr;
    QWidget *TabSheet5 = nullptr;

    // View area.
    QLabel *Label8 = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *viewOrtho = nullptr;
    QPushButton *viewPerspective = nullptr;

    // "Select Screen Type".
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *BraunBtn = nullptr;
    QPushButton *TVBtn = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton3 = nullptr;

    // "Information".
    QLabel *Label4 = nullptr;
    QLabel *PositionsLbl = nullptr;
    QCheckBox *ProjectorColoursCheck = nullptr;
    QLabel *LanguageLbl = nullptr;
    QComboBox *LanguageBox = nullptr;  // the system's, then one item per language, its code as data
    QLabel *PartsLbl = nullptr;
    PartsList *PartsBox = nullptr;  // the parts of the model window PartsWindow names

    QTimer *PositionsTmr = nullptr;
    QTimer *AutoAblenkungTmr = nullptr;
    // Tells assistive technology what each model window shows, at most this often while a
    // control moves.
    static constexpr int DescriptionIntervalMs = 500;
    QTimer *DescriptionTmr = nullptr;

    // Handlers, named after their control and event.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Button7Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button8Click();
    void viewOrthoClick();
    void viewPerspectiveClick();
    void PositionsTmrTimer();
    void horizontalTrackChange();
    void verticalTrackChange();
    void BraunBtnClick();
    void TVBtnClick();
    void EinschaltenBtnClick();
    void KathodeCaptionClick();
    void AnodeCaptionClick();
    void AblenkungCaptionClick();
    void LeuchtschirmCaptionClick();
    void AblenkungSpeedTrackChange();
    void AutoAblenkungTmrTimer();
    void SweepStepBtnClick();
    // Space in the tube window and Ctrl+Space anywhere in the main window, while a tube is open.
    void ToggleSweepPause();
    // Space in the plasma window; Ctrl+Space while it is the rendering one.
    void ToggleSubfieldPause();
    void LCDColorRPosChange();
    void LCDColorGPosChange();
    void LCDColorBPosChange();
    void fullSizedPixelsClick();
    void ProjectorColoursCheckClick();
    void LanguageBoxChange();
    void RememberPreferences();
    // Ctrl+F: the active model window between normal and maximised.
    void ToggleActiveModelWindow();
    // Esc, while full screen, and the notice's button.
    void LeaveFullScreen();

    // Where the window was and how large, to be given back at the next start; never full screen.
    QByteArray PlacementToRemember() const;
    void RestorePlacement(const QByteArray &placement);

    // What the program has just done: the file it wrote, or how to leave full screen.
    Notice *LastNotice = nullptr;
    // Shows a folder in the desktop's file manager; the desktop's by default.
    using FolderOpener = std::function<void(const QString &folder)>;
    void SetFolderOpener(FolderOpener open) { m_openFolder = std::move(open); }

    // The readout's text as built, lines separated by line feed + carriage return.
    const QString &PositionsCaption() const { return m_positionsCaption; }

    // The window whose parts the list shows: the rendering one, else the last open one.
    DisplayWindow *PartsWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void KeepTranslated(std::function<void()> translate) override;

    // The model's measuring page's tables and plots.
    MeasuringPanels *MeasuringPanelsOf(DisplayKind model) const;
    void BuildLayout();
    void BuildViewArea(QWidget *client);
    void BuildSelectScreenPage();
    void BuildInformationPage();
    void BuildPreferenceControls();
    void BuildPartsList();
    void LayOutPartsList();
    void FollowParts();
    void FollowSelection(DisplayWindow *window, int mark);
    void DescribeModelWindows();
    void ConnectHandlers();
    void LayOutClient();
    void BuildNotice();
    void ShowWritten(const QString &path);
    // Normal, as full screen has it, but covering the whole model area.
    void FillModelArea(QMdiSubWindow *window);

    struct KindControls {
        QPushButton *button = nullptr;  // its screen-type button
        std::vector<QWidget *> pages;   // its option pages
    };
    KindControls ControlsOf(DisplayKind kind) const;
    void ShowPagesOf(DisplayKind kind, bool visible);
    void Open(DisplayKind kind);
    void Close(DisplayKind kind);
    void SwitchDisplay(DisplayKind kind);
    DisplayEnvironment MakeDisplayEnvironment();
    void AddModelWindow(DisplayWindow *window);
    void ModelWindowFailed(DisplayWindow *window, const QString &problem);
    void ModelWindowClosed(DisplayWindow *window);
    void ScreenTypeClick(QPushButton *pressed);
    void ApplyPreset(const char *name);
    void DeflectionTrackChange(QSlider *track, QLabel *label, bool horizontal);
    void SweepOneTick();
    void WatchMovedControls();
    // Every control of the model a recording may step, the last moved one marked.
    AnimationOffers AnimationsOf(DisplayKind kind, const ControlState &state) const;

    IdleSlot m_idleSlot;
    KeyTracker *m_keys;
    FramePacer *m_framePacer;
    ModelArea *m_mdiArea = nullptr;
    LessonBar *m_modelAreaBar = nullptr;
    LessonController *m_lessons = nullptr;
    QWidget *m_client = nullptr;
    std::vector<std::pair<QWidget *, QPoint>> m_viewArea;  // controls anchored to the bottom
    ModifierQuery m_isCtrlHeld;
    TextureEnvironment m_textures;
    TickSource m_tick;
    TickDivider m_sweepTicks;  // which of AutoAblenkungTmr's ticks move the beam
    bool m_closingFromPanel = false;
    QShortcut *m_leaveFullScreen = nullptr;
    FolderOpener m_openFolder;
    QString m_positionsCaption;
    QString m_positionsHeading;  // in the language it was last shown in
    PreferenceWriter m_writePreferences;
    Preferences m_remembered;
    std::vector<std::function<void()>> m_translations;
    MovedControls *m_moved = nullptr;
    QPointer<DisplayWindow> m_partsWindow;  // whose parts the list shows
    const PartText *m_partsShown = nullptr;  // and from which table
};

