#include "SettingsForm.h"

#include "ModelArea.h"
#include "Notice.h"
#include "PageControl.h"
#include "WrittenFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

void TSettingsForm::BuildNotice()
{
    LastNotice = new Notice(m_client);
    m_openFolder = [](const QString &folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    connect(&WrittenFiles::Instance(), &WrittenFiles::FileWritten, this,
            [this](WrittenKind, const QString &path) { ShowWritten(path); });
    // Before a lesson's Esc: the first Esc leaves full screen, the next the lesson.
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, &TSettingsForm::LeaveFullScreen);
    Button7->setCheckable(true);
    // The panel comes back in full screen when no model window is left to fill it.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { LayOutClient(); });
}

void TSettingsForm::ShowWritten(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    LastNotice->Show(tr("Saved %1 in %2").arg(file.fileName(), QDir::toNativeSeparators(folder)), tr("Open Folder"),
                     [this, folder] { m_openFolder(folder); });
    LayOutClient();
}

void TSettingsForm::Button7Click()
{
    QMdiSubWindow *active = m_mdiArea->currentSubWindow();
    if (!isFullScreen()) {
        // Borderless and covering the screen without re-creating the window, so the model
        // windows keep their GL contexts. The panel steps aside for the model (LayOutClient).
        showFullScreen();
        if (active)
            active->showNormal();
        LastNotice->Show(tr("Full screen: Esc leaves it."), tr("Leave Full Screen"), [this] { LeaveFullScreen(); });
    } else {
        showNormal();
        if (active)
            active->showMaximized();
        LastNotice->hide();
    }
    m_leaveFullScreen->setEnabled(isFullScreen());
    Button7->setChecked(isFullScreen());
    LayOutClient();
}

void TSettingsForm::LeaveFullScreen()
{
    if (isFullScreen())
        Button7Click();
}

void TSettingsForm::FillModelArea(QMdiSubWindow *window)
{
    window->showNormal();
    window->setGeometry(m_mdiArea->viewport()->rect());
}

QByteArray TSettingsForm::PlacementToRemember() const
{
    return saveGeometry();
}

void TSettingsForm::RestorePlacement(const QByteArray &placement)
{
    restoreGeometry(placement);
    // A run that ended full screen starts with the panel.
    setWindowState(windowState() & ~Qt::WindowFullScreen);
}
