#include "SettingsForm.h"

#include "ModelDescription.h"
#include "ModelScene.h"
#include "PartsList.h"
#include "Placement.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ReadoutTop = 175;
constexpr int ReadoutLines = 8;
constexpr int PageMargin = 3;

} // namespace

// Below the pose readout, shown while a model window is open: the readout takes only the lines
// it writes, and the list the rest of the page, scrolling when the page is short.
void TSettingsForm::BuildPartsList()
{
    PositionsLbl->setFixedHeight(PositionsLbl->fontMetrics().lineSpacing() * ReadoutLines + 2);
    const int top = ReadoutTop + PositionsLbl->height() + 4;
    PartsLbl = Captioned(Place<QLabel>(TabSheet4, PageMargin, top, 203, 15), QT_TR_NOOP("Parts of the model:"));
    PartsBox = new PartsList(TabSheet4);
    PartsBox->move(PageMargin, top + PartsLbl->height() + 2);
    KeepTranslated([this] { PartsBox->setAccessibleName(tr("Parts of the model")); });
    PartsLbl->setBuddy(PartsBox);
    for (QWidget *shown : {static_cast<QWidget *>(PartsLbl), static_cast<QWidget *>(PartsBox)})
        shown->hide();
    TabSheet4->installEventFilter(this);
    LayOutPartsList();
    // In the new language at once.
    KeepTranslated([this] {
        m_partsWindow = nullptr;
        FollowParts();
    });
    connect(PartsBox, &PartsList::PartChosen, this, [this](int mark) {
        if (DisplayWindow *window = PartsWindow())
            window->SelectPart(mark);
    });
    DescriptionTmr = new QTimer(this);
    DescriptionTmr->setInterval(DescriptionIntervalMs);
    connect(DescriptionTmr, &QTimer::timeout, this, &TSettingsForm::DescribeModelWindows);
    DescriptionTmr->start();
}

void TSettingsForm::LayOutPartsList()
{
    const int height = TabSheet4->height() - PartsBox->y() - PageMargin;
    PartsBox->resize(203, std::max(height, 2 * PartsBox->fontMetrics().lineSpacing()));
}

DisplayWindow *TSettingsForm::PartsWindow() const
{
    // The rendering window, else the last open one in the readout's order.
    DisplayWindow *shown = nullptr;
    for (DisplayKind kind : AllDisplayKinds)
        if (DisplayWindow *window = WindowOf(kind)) {
            if (m_idleSlot.Holds(window))
                return window;
            shown = window;
        }
    return shown;
}

void TSettingsForm::FollowParts()
{
    for (DisplayKind kind : AllDisplayKinds)
        if (DisplayWindow *open = WindowOf(kind))
            open->FollowPartsTable();
    DisplayWindow *window = PartsWindow();
    PartsLbl->setVisible(window);
    PartsBox->setVisible(window);
    if (!window) {
        m_partsWindow = nullptr;
        return;
    }
    // Another window or another tube: another table.
    const PartTable table = window->Scene().Parts();
    if (window == m_partsWindow && table.parts.data() == m_partsShown)
        return;
    m_partsWindow = window;
    m_partsShown = table.parts.data();
    PartsBox->Show(table, window->SelectedPart());
}

void TSettingsForm::FollowSelection(DisplayWindow *window, int mark)
{
    if (window == m_partsWindow)
        PartsBox->ShowSelected(mark);
    // A screen reader hears the choice with the window's description at once.
    DescribeModelWindows();
}

void TSettingsForm::DescribeModelWindows()
{
    const ControlState state = RunningControlState();
    for (DisplayKind kind : AllDisplayKinds)
        if (DisplayWindow *window = WindowOf(kind))
            window->SetDescription(
                ModelDescription(kind, state, window->Pose(), viewOrtho->isChecked(), window->SelectedPart()));
}
