/*
 * Builds the main window's control panel and the model area beside it, keeps their texts in the
 * current language and places them by hand. The constructor lets BuildLayout create the widgets
 * first, because they are null pointers until then and the later steps work on the finished panel.
 * Texts are set by callbacks handed to KeepTranslated, which run once on registration and again
 * from changeEvent when the language changes. The client area has no Qt layout: eventFilter
 * watches it and the lesson bar and calls LayOutClient, which shares out the space from the
 * client's size, the full-screen state and the offsets stored in m_viewArea.
 */
#include "SettingsForm.h"

#include "FramePacer.h"
#include "KeyTracker.h"
#include "LessonBar.h"
#include "LessonController.h"
#include "ModelArea.h"
#include "Notice.h"
#include "ModelControls.h"
#include "MovedControls.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "PlasmaForm.h"
#include "PanelFont.h"
#include "Placement.h"
#include "PoseReadout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int LeftColumnWidth = 217;
// The client height the view buttons' coordinates are written for. BuildViewArea subtracts it to
// get offsets from the bottom edge, so changing it alone shifts those buttons.
constexpr int InitialClientHeight = 477;
// Room kept under the tabs for the view buttons. At the initial height the tabs end at 477 - 125 =
// 352, 11 pixels above the "View Settings" label at 363.
constexpr int PageControlBottomGap = 125;

} // namespace

TSettingsForm::TSettingsForm(QWidget *parent)
    : QMainWindow(parent), m_keys(new KeyTracker(this)), m_framePacer(new FramePacer(this)),
      m_isCtrlHeld([] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }),
      m_textures(DefaultTextureEnvironment()), m_tick(SystemTickSource())
{
    KeepTranslated([this] { setWindowTitle(tr("Presentation: Veloran - Main Window")); });
    setFont(PanelFont());
    BuildLayout();
    ConnectHandlers();
    BuildNotice();
    // Comes after BuildLayout because the form is passed as the LessonHost, whose accessors return
    // widgets such as LessonsTab that are null before it.
    m_lessons = new LessonController(*this);
    WatchMovedControls();
    // Messages that list the models' controls say what each is on this panel.
    SetControlLabels([this](DisplayKind kind, const char *name) { return CaptionOf(PanelControl(*this, kind, name)); });
    setMinimumSize(400, 300);
    resize(738, InitialClientHeight);
}

TSettingsForm::~TSettingsForm()
{
    // The model windows go with the main window; none may render into a half-destroyed form.
    m_idleSlot.Empty();
    // Nor lay out a panel whose controls go before the model windows do.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // The label function set in the constructor captures this form, so it has to be dropped before
    // the form is gone.
    SetControlLabels({});
}

void TSettingsForm::BuildLayout()
{
    // Requested before the pages are built and handed to ModelArea only after them, so that
    // reading the picture can overlap the rest of the construction.
    std::future<QImage> modelAreaPicture = ModelArea::ReadPicture();
    m_client = new QWidget(this);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    PageControl1 = new PageControl(m_client);
    // The page is added without a caption and gets it from the registered callback. That callback
    // keeps the bare pointer, so the caption must be a string literal; QT_TR_NOOP marks it for
    // extraction and tr looks it up on each run.
    const auto page = [this](const char *caption) {
        QWidget *added = PageControl1->AddPage(QString());
        KeepTranslated([this, added, caption] { PageControl1->SetCaption(added, tr(caption)); });
        return added;
    };
    StrahlenRoehreTab = page(QT_TR_NOOP("Beam Options"));
    TabSheet4 = page(QT_TR_NOOP("Information"));
    LessonsTab = page(QT_TR_NOOP("Lessons"));
    StrahlenLCDTab = page(QT_TR_NOOP("Light Options LCD"));
    OptionsPlasma = page(QT_TR_NOOP("Options Plasma"));
    OptionsLCD = page(QT_TR_NOOP("Options LCD"));
    OptionsTube = page(QT_TR_NOOP("Options Tube"));
    MeasureTab = page(QT_TR_NOOP("Measure"));
    MeasureLcdTab = page(QT_TR_NOOP("Measure LCD"));
    MeasurePlasmaTab = page(QT_TR_NOOP("Measure Plasma"));
    TabSheet5 = page(QT_TR_NOOP("Select Screen Type"));
    // The option and measuring pages start hidden, which leaves Information, Lessons and Select
    // Screen Type on show.
    for (QWidget *page : {StrahlenRoehreTab, StrahlenLCDTab, OptionsPlasma, OptionsLCD, OptionsTube, MeasureTab, MeasureLcdTab, MeasurePlasmaTab})
        PageControl1->SetTabVisible(page, false);
    PageControl1->SetActivePage(TabSheet5);

    BuildSelectScreenPage();
    BuildInformationPage();
    BuildBeamOptionsPage(StrahlenRoehreTab, *this);
    BuildOptionsTubePage(OptionsTube, *this);
    // The page receives a function instead of a value, so it can ask for the options as they stand
    // at that moment.
    BuildMeasurePage(MeasureTab, *this, [this] { return CurrentTubeOptions(); });
    // Texts that depend on the controls' state, after the plain texts of both tube pages.
    KeepTranslated([this] {
        // Registering this callback also runs it at once, so both tube pages must exist by now. On
        // a language change the callbacks run in order of registration, so these state-dependent
        // texts are written last over the plain ones.
        horizontalTrackChange();
        verticalTrackChange();
        KathodeCaptionClick();
        AnodeCaptionClick();
        AblenkungCaptionClick();
        LeuchtschirmCaptionClick();
    });
    BuildLcdLightPage(StrahlenLCDTab, *this);
    BuildOptionsLcdPage(OptionsLCD, *this);
    BuildLcdMeasurePage(MeasureLcdTab, *this, [this] { return CurrentLcdOptions(); });
    BuildPlasmaPage(OptionsPlasma, *this);
    BuildPlasmaMeasurePage(MeasurePlasmaTab, *this, [this] { return CurrentPlasmaOptions(); });
    BuildViewArea(m_client);

    m_mdiArea = new ModelArea(std::move(modelAreaPicture), m_client);

    PositionsTmr = new QTimer(this);
    PositionsTmr->setInterval(100);
    PositionsTmr->start();
    AutoAblenkungTmr = new QTimer(this);
    // Fires twenty times a second; m_sweepTicks decides which of these ticks move the beam.
    AutoAblenkungTmr->setInterval(50);
    AutoAblenkungTmr->start();

    auto *ctrlF = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(ctrlF, &QShortcut::activated, this, &TSettingsForm::ToggleActiveModelWindow);
    auto *ctrlSpace = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), this);
    connect(ctrlSpace, &QShortcut::activated, this, [this] {
        // The plasma model gets the key only while its window is the one in the idle slot;
        // otherwise it goes to the tube's sweep.
        if (m_idleSlot.Holds(PlasmaForm))
            ToggleSubfieldPause();
        else
            ToggleSweepPause();
    });
    // The multi-document close key, as its close box.
    auto *ctrlF4 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(ctrlF4, &QShortcut::activated, this, [this] {
        if (QMdiSubWindow *active = m_mdiArea->currentSubWindow())
            active->close();
    });
}

void TSettingsForm::BuildViewArea(QWidget *client)
{
    const auto anchored = [this](QWidget *control) {
        // Stores x as it is and y relative to the bottom, so the control must already be in its
        // place. The label at y 363 gives 363 - 477 = -114, and in a client 600 high LayOutClient
        // puts it at 486.
        m_viewArea.emplace_back(control, QPoint(control->x(), control->y() - InitialClientHeight));
    };
    Label8 = PlaceLabel<QLabel>(client, 8, 363, QString());
    QFont underlined = Label8->font();
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    SizedCaption(Label8, QT_TR_NOOP("View Settings"));
    anchored(Label8);

    const auto button = [&](const char *caption, int left, int top, int width, int height) {
        auto *control = Place<QPushButton>(client, left, top, width, height);
        // Button6 passes no caption; it gets an accessible name and a translated tooltip below
        // instead, so that it can still be identified.
        if (caption)
            Captioned(control, caption);
        anchored(control);
        return control;
    };
    Button7 = button(QT_TR_NOOP("Fullscreen"), 90, 363, 117, 16);
    Button4 = button(QT_TR_NOOP("Behind"), 8, 382, 65, 25);
    Button1 = button(QT_TR_NOOP("Above"), 75, 382, 65, 25);
    viewOrtho = button(QT_TR_NOOP("Orthogonal"), 142, 382, 65, 25);
    Button8 = button(QT_TR_NOOP("Left"), 8, 413, 65, 25);
    Button3 = button(QT_TR_NOOP("Front"), 75, 413, 65, 25);
    Button5 = button(QT_TR_NOOP("Right"), 142, 413, 65, 25);
    viewPerspective = button(QT_TR_NOOP("Perspektive"), 9, 444, 65, 25);
    Button2 = button(QT_TR_NOOP("Below"), 75, 444, 65, 25);
    Button6 = button(nullptr, 142, 444, 65, 25);
    AccessibleName(Button6, QT_TR_NOOP("Diagonal view"));
    KeepTranslated([this] { Button6->setToolTip(tr("View from above, diagonally from the front left")); });

    for (QPushButton *latching : {viewOrtho, viewPerspective})
        latching->setCheckable(true);
    // The panel starts orthographic, the same default as RenderRequest has.
    viewOrtho->setChecked(true);
}

void TSettingsForm::BuildSelectScreenPage()
{
    const auto speedButton = [this](const char *caption, int left, int top, int width, int height) {
        auto *control = Captioned(Place<QPushButton>(TabSheet5, left, top, width, height), caption);
        control->setCheckable(true);
        return control;
    };
    SpeedButton1 = speedButton(QT_TR_NOOP("Cathode Ray Tube"), 3, 19, 203, 38);
    BraunBtn = Named("BraunBtn", speedButton(QT_TR_NOOP("Braun Tube"), 18, 56, 167, 22));
    TVBtn = Named("TVBtn", speedButton(QT_TR_NOOP("Television Tube"), 18, 77, 167, 22));
    SpeedButton2 = speedButton(QT_TR_NOOP("LCD, TFT"), 3, 110, 203, 39);
    SpeedButton3 = speedButton(QT_TR_NOOP("Plasma"), 3, 155, 203, 38);
    BraunBtn->setChecked(true);
}

void TSettingsForm::BuildInformationPage()
{
    Place<QLabel>(TabSheet4, 3, 3, 203, 26, QStringLiteral("Veloran"))->setWordWrap(true);
    const char *const credits[] = {QT_TR_NOOP("How displays work, in 3D"), QT_TR_NOOP("Turn the models, take them apart.")};
    for (int i = 0; i < 2; ++i)
        Captioned(Place<QLabel>(TabSheet4, 3, 29 + 26 * i, 203, 26), credits[i])->setWordWrap(true);
    Label4 = Place<QLabel>(TabSheet4, 3, 103, 203, 50);
    KeepTranslated([this] {
        // One line each, however long the translation's lines are.
        Label4->setText(QStringList{tr("Controls:"), tr("W,A,S,D;Q,E - Translation"),
                                    tr("I,J,K,L;Prior,Next or Mouse - Rotation"), tr("+,- - Scalation")}
                            .join(QLatin1Char('\n')));
    });
    Label4->setWordWrap(true);
    PositionsLbl = Place<QLabel>(TabSheet4, 3, 175, 203, 170);
    PositionsLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PositionsLbl->setWordWrap(false);
    // The heading until a model window's pose is known; that pose again in the new language.
    KeepTranslated([this] {
        // Both strings are empty on the first run. Later, a caption equal to the heading last
        // shown means that no pose has been written yet, so the heading is replaced in the new
        // language. The old heading has to be remembered because PoseReadoutHeading already
        // answers in the new one.
        if (m_positionsCaption.isEmpty() || m_positionsCaption == m_positionsHeading) {
            m_positionsHeading = PoseReadoutHeading();
            m_positionsCaption = m_positionsHeading;
            PositionsLbl->setText(m_positionsCaption);
        } else {
            PositionsTmrTimer();
        }
    });
    BuildPreferenceControls();
    BuildPartsList();
}

// Runs the callback before storing it, so a text is right from the start and the caller needs no
// separate first call. Callbacks are never removed, so whatever they capture must live as long as
// the form can receive language changes.
void TSettingsForm::KeepTranslated(std::function<void()> translate)
{
    translate();
    m_translations.push_back(std::move(translate));
}

void TSettingsForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (const auto &translate : m_translations)
            translate();
    }
    QMainWindow::changeEvent(event);
}

// Only reacts to the events and does not consume them here: each goes on to the base class, whose
// answer is returned. The bar's Show and Hide count because its height is taken from the model
// area.
bool TSettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    // A child of the client without a layout asks for room with a layout request.
    const QEvent::Type type = event->type();
    if ((watched == m_client && (type == QEvent::Resize || type == QEvent::LayoutRequest)) ||
        (watched == m_modelAreaBar && (type == QEvent::Show || type == QEvent::Hide)))
        LayOutClient();
    if (watched == TabSheet4 && type == QEvent::Resize)
        LayOutPartsList();
    return QMainWindow::eventFilter(watched, event);
}

// Places the panel, view buttons, lesson bar, model area and notice from the client's current
// size, so it can be called again at any time after a change. With a client of 738 by 477, the
// panel showing and no bar, the tabs get 217 by 352 and the model area 521 by 477.
void TSettingsForm::LayOutClient()
{
    const int width = m_client->width();
    const int height = m_client->height();
    // Full screen is the model's, and the lesson's while one plays; without a model, the panel's.
    const bool panel = !isFullScreen() || !m_mdiArea || !m_mdiArea->currentSubWindow();
    const int left = panel ? LeftColumnWidth : 0;
    PageControl1->setVisible(panel);
    // Clamped because a client lower than 125 pixels would give a negative height.
    PageControl1->setGeometry(0, 0, LeftColumnWidth, std::max(0, height - PageControlBottomGap));
    for (const auto &[control, offset] : m_viewArea) {
        control->setVisible(panel);
        control->move(offset.x(), height + offset.y());
    }
    const int areaWidth = std::max(0, width - left);
    int barHeight = 0;
    // isHidden asks whether the bar itself was hidden; isVisible would also be false while the
    // main window is not yet shown, and the bar would then get no room.
    if (m_modelAreaBar && !m_modelAreaBar->isHidden()) {
        // Half the height for the words; while the class answers a question, two thirds.
        const int most = m_modelAreaBar->ShowsQuestion() ? height * 2 / 3 : height / 2;
        // The limit uses whole-number division: at a height of 477 it is 238, or 318 while a
        // question shows. What the bar takes is subtracted from the model area below, so the two
        // do not overlap.
        barHeight = m_modelAreaBar->FitWithin(areaWidth, most);
        m_modelAreaBar->setGeometry(left, height - barHeight, areaWidth, barHeight);
    }
    m_mdiArea->setGeometry(left, 0, areaWidth, height - barHeight);
    if (!panel) {
        // The full-screen model has to follow the area's new size, for instance after the lesson
        // bar appears or goes.
        if (QMdiSubWindow *active = m_mdiArea->currentSubWindow())
            FillModelArea(active);
    }
    // The notice lies over the top of the model area and takes no height from it. The pointer is
    // null until a notice has been built.
    if (LastNotice)
        LastNotice->setGeometry(left, 0, areaWidth, LastNotice->sizeHint().height());
}

void TSettingsForm::SetModelAreaBar(LessonBar *bar)
{
    // Makes the client the bar's owner. Qt hides a widget when its parent changes, so the bar
    // takes no room until it is shown, and its Show event then brings a new layout through
    // eventFilter.
    bar->setParent(m_client);
    m_modelAreaBar = bar;
    bar->installEventFilter(this);
    LayOutClient();
}

QWidget *TSettingsForm::ControlWidget(DisplayKind kind, const char *name) const
{
    return PanelControl(*this, kind, name);
}
