#include "PictureTarget.h"

#include "CurrentLayer.h"
#include "EglSurfaceless.h"

namespace {

bool ThroughLayer = true;

// An OpenGL ES 2.0 context with no display, and the layer that draws the scenes' calls in it.
class LayerPictureTarget : public PictureTarget {
public:
    explicit LayerPictureTarget(QSize size) : m_gl(size, EglApi::Es2), m_layer(std::make_unique<LayerBinding>()) {}
    ~LayerPictureTarget() override
    {
        // The layer's buffers and shaders go while their context is current.
        try {
            m_gl.MakeCurrent();
            m_layer.reset();
        } catch (const std::runtime_error &) {
        }
    }
    void MakeCurrent() override { m_gl.MakeCurrent(); }
    QImage Grab() override { return m_gl.Grab(); }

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
