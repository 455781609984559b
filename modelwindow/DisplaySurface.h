#pragma once

#include <QOpenGLWidget>
#ifdef VELORAN_GLES
#include "CurrentLayer.h"

#include <memory>
#endif

// What the surface hands its window: the context's creation, every size, frame and mouse event.
class SurfaceEvents {
public:
    virtual void FormCreate() = 0;
    virtual void FormResize(int width, int height) = 0;
    virtual void ApplicationEventsIdle() = 0;
    virtual void FormMouseDown(Qt::MouseButton button, QPoint position) = 0;
    virtual void FormMouseMove(QPoint position) = 0;
    virtual void FormMouseUp(Qt::MouseButton button, QPoint position) = 0;
    virtual void FormMouseLeave() = 0;

protected:
    ~SurfaceEvents() = default;
};

// The GL surface inside a model window; hands every event to the window it belongs to.
class DisplaySurface : public QOpenGLWidget {
    Q_OBJECT
public:
    DisplaySurface(QWidget &window, SurfaceEvents &events, QSize clientSize);
#ifdef VELORAN_GLES
    ~DisplaySurface() override;
#endif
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
#ifdef VELORAN_GLES
    void ReleaseLayer();
#endif

    SurfaceEvents &m_window;
    QSize m_clientSize;
#ifdef VELORAN_GLES
    std::unique_ptr<LayerBinding> m_layer;  // the context's, which draws the window's calls
#endif
};
