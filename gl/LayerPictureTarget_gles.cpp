#include "PictureTarget.h"

#include "CurrentLayer.h"
#include "EglSurfaceless.h"

#include <QOpenGLContext>

namespace {

bool ThroughLayer = true;

// A thread whose window's GLX context is current cannot make an EGL context current beside it.
// Qt makes the window's current again before the window draws.
void LeaveQtContext()
{
    if (QOpenGLContext *window = QOpenGLContext::currentContext())
        window->doneCurrent();
}

QSize AfterLeavingQtContext(QSize size)
{
    LeaveQtContext();
    return size;
}

// An OpenGL ES 2.0 context with no display, and the layer that draws the scenes' calls in it.
class LayerPictureTarget : public PictureTarget {
public:
    explicit LayerPictureTarget(QSize size)
        : m_gl(AfterLeavingQtContext(size), EglApi::Es2), m_layer(std::make_unique<LayerBinding>())
    {
    }
    ~LayerPictureTarget() override
    {
        // The layer's buffers and shaders go while their context is current.
        try {
            MakeCurrent();
            m_layer.reset();
        } catch (const std::runtime_error &) {
        }
    }
    void MakeCurrent() override
    {
        LeaveQtContext();
        m_gl.MakeCurrent();
    }
    // A picture is done when it is read: Qt's GLX contexts can be made current again only once
    // no EGL context is.
    QImage Grab() override
    {
        QImage picture = m_gl.Grab();
        m_gl.DoneCurrent();
        return picture;
    }

private:
    EglSurfaceless m_gl;
    std::unique_ptr<LayerBinding> m_layer;
};

} // namespace

std::unique_ptr<PictureTarget> MakeLayerPictureTarget(QSize size)
{
    return std::make_unique<LayerPictureTarget>(size);
}

void SetPicturesThroughLayer(bool through)
{
    ThroughLayer = through;
}

bool PicturesThroughLayer()
{
    return ThroughLayer;
}
