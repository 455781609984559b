#include "DisplaySurface.h"

#include <GL/gl.h>
#include <QMouseEvent>

DisplaySurface::DisplaySurface(QWidget &window, SurfaceEvents &events, QSize clientSize)
    : QOpenGLWidget(&window), m_window(events), m_clientSize(clientSize)
{
    // The framebuffer must stay opaque: the scene's clear colour has alpha 0 and its translucent
    // parts would otherwise let the multi-document area show through.
    setTextureFormat(GL_RGB8);
    // Keep the last picture: a frozen window must go on showing it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void DisplaySurface::initializeGL()
{
    m_window.FormCreate();
}

void DisplaySurface::resizeGL(int, int)
{
    const QSize pixels = PixelSize();
    m_window.FormResize(pixels.width(), pixels.height());
}

void DisplaySurface::paintGL()
{
    m_window.ApplicationEventsIdle();
}

void DisplaySurface::mousePressEvent(QMouseEvent *event)
{
    m_window.FormMouseDown(event->button(), event->position().toPoint());
}

void DisplaySurface::mouseMoveEvent(QMouseEvent *event)
{
    m_window.FormMouseMove(event->position().toPoint());
}

void DisplaySurface::mouseReleaseEvent(QMouseEvent *event)
{
    m_window.FormMouseUp(event->button(), event->position().toPoint());
}

void DisplaySurface::leaveEvent(QEvent *event)
{
    m_window.FormMouseLeave();
    QOpenGLWidget::leaveEvent(event);
}
