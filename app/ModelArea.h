#pragma once

#include <QImage>
#include <QMdiArea>
#include <QPixmap>
#include <future>

// The multi-document area: white, with the title picture stretched behind the model windows.
class ModelArea : public QMdiArea {
    Q_OBJECT
public:
    // The picture in the program's language, read on another thread: started before the rest of
    // the main window is built, it is ready by the first paint.
    static std::future<QImage> ReadPicture();
    explicit ModelArea(std::future<QImage> picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ShowInLanguage();

    std::future<QImage> m_reading;  // the picture, read on another thread until a paint needs it
    QImage m_picture;
    QPixmap m_stretched;  // m_picture at the size last painted, so repaints do not rescale it
};
