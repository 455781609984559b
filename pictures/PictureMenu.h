#pragma once

#include "DisplayKind.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// A right press that ends without the cursor leaving the drag's dead zone (2 pixels either way)
// is a click, which opens the picture menu; anything farther is a roll.
inline bool WithinClickDeadZone(QPoint press, QPoint position)
{
    const QPoint d = position - press;
    return d.x() >= -2 && d.x() <= 2 && d.y() >= -2 && d.y() <= 2;
}

// A model window's picture commands: save at window size or magnified, copy to the clipboard.
// The picture is made first, so it shows the moment of the request, not a later frame.
class PictureMenu : public QObject {
    Q_OBJECT
public:
    // render(magnification) returns the window's picture at that multiple of its size and
    // throws std::runtime_error when it cannot be made.
    PictureMenu(QWidget *window, DisplayKind kind, std::function<QImage(int magnification)> render);

    // Adds "Record Video..." below the picture commands.
    void AddRecordVideo(std::function<void()> record);

    QMenu *Menu() const { return m_menu; }
    void Popup(QPoint globalPosition);
    void SavePicture(int magnification);
    void CopyPicture();

private:
    QImage RenderOrExplain(int magnification);

    QWidget *m_window;
    DisplayKind m_kind;
    std::function<QImage(int)> m_render;
    QMenu *m_menu;
};
