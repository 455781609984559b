#pragma once

#include <QOpenGLWidget>

class DisplayWindow;

// The GL surface inside a model window; hands every event to the window it belongs to.
class DisplaySurface : public QOpenGLWidget {
    Q_OBJECT
public:
    DisplaySurface(DisplayWindow &window, QSize clientSize);
    QSize sizeHint() const override { return m_clientSize; }
    // The client size in device pixels: what the viewport, the projection and read-backs use.
    QSize PixelSize() const { return size() * devicePixelRatioF(); }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    DisplayWindow &m_window;
    QSize m_clientSize;
};
