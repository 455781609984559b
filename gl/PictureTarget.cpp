/*
 * Picks the way a picture gets its context and wraps Qt's way as a PictureTarget. A shared target
 * has only that one way. A standalone one goes through the layer where that is built in and
 * switched on, with no second try; otherwise it tries Qt first and the displayless way after it.
 */
#include "PictureTarget.h"

#include "OffscreenGl.h"
#ifdef VELORAN_GLES
#include "QtContextLayer.h"

#include <QOpenGLContext>
#endif

#include <stdexcept>

namespace {

class QtPictureTarget : public PictureTarget {
public:
    QtPictureTarget(QSize size, QOpenGLContext *shareWith) : m_gl(size.width(), size.height(), shareWith)
    {
#ifdef VELORAN_GLES
        // A window's pictures draw as the window does, through the layer, with its lists.
        if (shareWith)
            m_layer = BindLayer(*QOpenGLContext::currentContext());
#endif
    }
#ifdef VELORAN_GLES
    ~QtPictureTarget() override
    {
        // The layer's buffers and shaders go while their context is current.
        try {
            if (m_layer)
                m_gl.makeCurrent();
            m_layer.reset();
        } catch (const std::runtime_error &) {
        }
    }
#endif
    void MakeCurrent() override { m_gl.makeCurrent(); }
    QImage Grab() override { return m_gl.grab(); }

private:
    OffscreenGl m_gl;
#ifdef VELORAN_GLES
    // Declared after m_gl, so it is destroyed before the context even when the destructor's
    // makeCurrent throws.
    std::unique_ptr<LayerBinding> m_layer;
#endif
};

} // namespace

std::unique_ptr<PictureTarget> MakeSharedPictureTarget(QSize size, QOpenGLContext *windowContext)
{
    return std::make_unique<QtPictureTarget>(size, windowContext);
}

std::unique_ptr<PictureTarget> MakeStandalonePictureTarget(QSize size)
{
#ifdef VELORAN_GLES
    if (PicturesThroughLayer())
        return MakeLayerPictureTarget(size);
#endif
    // Outlives the first catch, so that a second failure can report both reasons, joined by a
    // semicolon.
    std::string platformReason;
    try {
        return std::make_unique<QtPictureTarget>(size, nullptr);
    } catch (const std::runtime_error &error) {
        platformReason = error.what();
    }
    try {
        return MakeDisplaylessPictureTarget(size);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(platformReason + "; " + error.what());
    }
}
