#include "SettingsForm.h"

#include "KeyTracker.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PanelFont.h"
#include "Placement.h"
#include "PoseReadout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int LeftColumnWidth = 217;
constexpr int InitialClientHeight = 477;
constexpr int PageControlBottomGap = 125;

} // namespace

TSettingsForm::TSettingsForm(QWidget *parent)
    : QMainWindow(parent), m_keys(new KeyTracker(this)),
      m_isCtrlHeld([] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }),
      m_textures(DefaultTextureEnvironment()), m_tick(SystemTickSource())
{
    setWindowTitle(tr("Presentation: Veloran - Main Window"));
    setFont(PanelFont());
    BuildLayout();
    ConnectHandlers();
    WatchMovedControls();
    setMinimumSize(400, 300);
    resize(738, InitialClientHeight);
}

TSettingsForm::~TSettingsForm()
{
    // The model windows go with the main window; none may render into a half-destroyed form.
    m_idleSlot.Empty();
}

void TSettingsForm::BuildLayout()
{
    m_client = new QWidget(this);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    PageControl1 = new PageControl(m_client);
    StrahlenRoehreTab = PageControl1->AddPage(tr("Beam Options"));
    TabSheet4 = PageControl1->AddPage(tr("Information"));
    StrahlenLCDTab = PageControl1->AddPage(tr("Light Options LCD"));
    OptionsPlasma = PageControl1->AddPage(tr("Options Plasma"));
    OptionsLCD = PageControl1->AddPage(tr("Options LCD"));
    OptionsTube = PageControl1->AddPage(tr("Options Tube"));
    TabSheet5 = PageControl1->AddPage(tr("Select Screen Type"));
    for (QWidget *page : {StrahlenRoehreTab, StrahlenLCDTab, OptionsPlasma, OptionsLCD, OptionsTube})
        PageControl1->SetTabVisible(page, false);
    PageControl1->SetActivePage(TabSheet5);

    BuildSelectScreenPage();
    BuildInformationPage();
    BuildBeamOptionsPage();
    BuildOptionsTubePage();
    BuildLcdPages();
    BuildPlasmaPage();
    BuildViewArea(m_client);

    m_mdiArea = new ModelArea(m_client);

    PositionsTmr = new QTimer(this);
    PositionsTmr->setInterval(100);
    PositionsTmr->start();
    AutoAblenkungTmr = new QTimer(this);
    AutoAblenkungTmr->setInterval(50);
    AutoAblenkungTmr->start();

    auto *ctrlF = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(ctrlF, &QShortcut::activated, this, &TSettingsForm::ToggleActiveModelWindow);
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
        m_viewArea.emplace_back(control, QPoint(control->x(), control->y() - InitialClientHeight));
    };
    Label8 = PlaceLabel<QLabel>(client, 8, 363, tr("View Settings"));
    QFont underlined = Label8->font();
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    Label8->adjustSize();
    anchored(Label8);

    const auto button = [&](const QString &caption, int left, int top, int width, int height) {
        auto *control = Place<QPushButton>(client, left, top, width, height, caption);
        anchored(control);
        return control;
    };
    Button7 = button(tr("Fullscreen"), 90, 363, 117, 16);
    Button4 = button(tr("Behind"), 8, 382, 65, 25);
    Button1 = button(tr("Above"), 75, 382, 65, 25);
    viewOrtho = button(tr("Orthogonal"), 142, 382, 65, 25);
    Button8 = button(tr("Left"), 8, 413, 65, 25);
    Button3 = button(tr("Front"), 75, 413, 65, 25);
    Button5 = button(tr("Right"), 142, 413, 65, 25);
    viewPerspective = button(tr("Perspektive"), 9, 444, 65, 25);
    Button2 = button(tr("Below"), 75, 444, 65, 25);
    Button6 = button(QString(), 142, 444, 65, 25);
    Button6->setAccessibleName(tr("Diagonal view"));
    Button6->setToolTip(tr("View from above, diagonally from the front left"));

    for (QPushButton *latching : {viewOrtho, viewPerspective})
        latching->setCheckable(true);
    viewOrtho->setChecked(true);
}

void TSettingsForm::BuildSelectScreenPage()
{
    const auto speedButton = [this](const QString &caption, int left, int top, int width, int height) {
        auto *control = Place<QPushButton>(TabSheet5, left, top, width, height, caption);
        control->setCheckable(true);
        return control;
    };
    SpeedButton1 = speedButton(tr("Cathode Ray Tube"), 3, 19, 203, 38);
    BraunBtn = speedButton(tr("Braun Tube"), 18, 56, 167, 22);
    TVBtn = speedButton(tr("Television Tube"), 18, 77, 167, 22);
    SpeedButton2 = speedButton(tr("LCD, TFT"), 3, 110, 203, 39);
    SpeedButton3 = speedButton(tr("Plasma"), 3, 155, 203, 38);
    BraunBtn->setChecked(true);
}

void TSettingsForm::BuildInformationPage()
{
    const QStringList credits = {QStringLiteral("Veloran"), tr("How displays work, in 3D"),
                                 tr("Turn the models, take them apart.")};
    for (int i = 0; i < credits.size(); ++i) {
        auto *label = Place<QLabel>(TabSheet4, 3, 3 + 26 * i, 203, 26, credits[i]);
        label->setWordWrap(true);
    }
    Label4 = Place<QLabel>(TabSheet4, 3, 103, 203, 50,
                           tr("Controls:") + QString(50, QChar(' ')) +
                               tr("W,A,S,D;Q,E - Translation") + QString(25, QChar(' ')) +
                               tr("I,J,K,L;Prior,Next or Mouse - Rotation") +
                               QString(5, QChar(' ')) + tr("+,- - Scalation"));
    Label4->setWordWrap(true);
    m_positionsCaption = PoseReadoutHeading();
    PositionsLbl = Place<QLabel>(TabSheet4, 3, 175, 203, 170, m_positionsCaption);
    PositionsLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PositionsLbl->setWordWrap(false);
}

bool TSettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        LayOutClient();
    return QMainWindow::eventFilter(watched, event);
}

void TSettingsForm::LayOutClient()
{
    const int width = m_client->width();
    const int height = m_client->height();
    PageControl1->setGeometry(0, 0, LeftColumnWidth, std::max(0, height - PageControlBottomGap));
    for (const auto &[control, offset] : m_viewArea)
        control->move(offset.x(), height + offset.y());
    m_mdiArea->setGeometry(LeftColumnWidth, 0, std::max(0, width - LeftColumnWidth), height);
}
