#include "DisplaySurface.h"

#include <GL/gl.h>
#include <QMouseEvent>
#ifdef VELORAN_GLES
#include "QtContextLayer.h"

#include <QOpenGLContext>
#include <stdexcept>
#endif

DisplaySurface::DisplaySurface(QWidget &window, SurfaceEvents &events, QSize clientSize)
    : QOpenGLWidget(&window), m_window(events), m_clientSize(clientSize)
{
    // The framebuffer must stay opaque: the scene's clear colour has alpha 0 and its translucent
    // parts would otherwise let the multi-document area show through.
#ifndef VELORAN_GLES
    setTextureFormat(GL_RGB8);  // OpenGL ES's framebuffer textures are RGBA only
#endif
    // Keep the last picture: a frozen window must go on showing it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

#ifdef VELORAN_GLES
DisplaySurface::~DisplaySurface()
{
    if (QOpenGLContext *own = context())
        disconnect(own, nullptr, this, nullptr);
    ReleaseLayer();
}

void DisplaySurface::ReleaseLayer()
{
    if (!m_layer)
        return;
    makeCurrent();
    m_layer.reset();
    doneCurrent();
}
#endif

void DisplaySurface::initializeGL()
{
#ifdef VELORAN_GLES
    // Without a layer nothing would draw: the window stays uncreated, which the panel reports.
    try {
        m_layer = BindLayer(*context());
    } catch (const std::runtime_error &error) {
        qWarning("%s", error.what());
        return;
    }
#endif
    m_window.FormCreate();
#ifdef VELORAN_GLES
    // After the window's own: the scene lets its lists go through the layer first.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &DisplaySurface::ReleaseLayer,
            Qt::UniqueConnection);
#endif
}

void DisplaySurface::resizeGL(int, int)
{
    const QSize pixels = PixelSize();
    m_window.FormResize(pixels.width(), pixels.height());
}

void DisplaySurface::paintGL()
{
    m_window.ApplicationEventsIdle();
#ifdef VELORAN_GLES
    // The framebuffer has alpha here, which translucent parts leave below one: made opaque again,
    // the multi-document area does not show through and the frame grabs as drawn.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
#endif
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
