#pragma once

#include <QImage>
#include <QMdiArea>
#include <QPixmap>

// The multi-document area: white, with the title picture stretched behind the model windows.
class ModelArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ModelArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ShowInLanguage();

    QImage m_picture;
    QPixmap m_stretched;  // m_picture at the size last painted, so repaints do not rescale it
};
