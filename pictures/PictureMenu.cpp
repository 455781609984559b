/*
 * Offers a model window's picture commands in a popup menu and carries them out. Saving and
 * copying both take their image from RenderOrExplain first; a null image means the user has
 * already been told why, so the command just ends. The save dialog, the writing and the messages
 * about failed writes are left to SavePictureAs.
 */
#include "PictureMenu.h"

#include "PictureFile.h"
#include "PictureSaving.h"
#include "PlainMessage.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <stdexcept>

// The window is the Qt parent of both this object and the menu, so both go when it is destroyed,
// and render must stay callable until then.
PictureMenu::PictureMenu(QWidget *window, DisplayKind kind, std::function<QImage(int)> render)
    : QObject(window), m_window(window), m_kind(kind), m_render(std::move(render)), m_menu(new QMenu(window))
{
    QAction *save = m_menu->addAction(tr("Save Picture..."), this, [this] { SavePicture(1); });
    // Shown in the menu; the window itself handles the key.
    save->setShortcut(QKeySequence::Save);
    m_menu->addAction(tr("Copy Picture"), this, [this] { CopyPicture(); });
    m_menu->addSeparator();
    m_menu->addAction(tr("Save Picture at 2x..."), this, [this] { SavePicture(2); });
    m_menu->addAction(tr("Save Picture at 4x..."), this, [this] { SavePicture(4); });
}

// Each call adds another separator and entry, so one call per menu is enough.
void PictureMenu::AddRecordVideo(std::function<void()> record)
{
    m_menu->addSeparator();
    m_menu->addAction(tr("Record Video..."), this, std::move(record));
}

void PictureMenu::Popup(QPoint globalPosition)
{
    m_menu->popup(globalPosition);
}

QImage PictureMenu::RenderOrExplain(int magnification)
{
    // Exceptions of other types pass through to the caller.
    try {
        return m_render(magnification);
    } catch (const std::runtime_error &error) {
        ShowPlainMessage(m_window, QMessageBox::Warning, tr("Picture"),
                         tr("The picture could not be made:\n%1").arg(QString::fromLocal8Bit(error.what())));
        return {};
    }
}

void PictureMenu::SavePicture(int magnification)
{
    const QImage picture = RenderOrExplain(magnification);
    if (picture.isNull())
        return;
    SavePictureAs(m_window, picture,
                  magnification > 1 ? tr("Save Picture at %1x").arg(magnification) : tr("Save Picture"),
                  QDir(PicturesFolder()).filePath(ProposedPictureName(m_kind, QDateTime::currentDateTime(), magnification)));
}

void PictureMenu::CopyPicture()
{
    const QImage picture = RenderOrExplain(1);
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
}
