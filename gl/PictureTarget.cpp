#include "PictureTarget.h"

#include "OffscreenGl.h"

#include <stdexcept>

namespace {

class QtPictureTarget : public PictureTarget {
public:
    QtPictureTarget(QSize size, QOpenGLContext *shareWith) : m_gl(size.width(), size.height(), shareWith) {}
    void MakeCurrent() override { m_gl.makeCurrent(); }
    QImage Grab() override { return m_gl.grab(); }

private:
    OffscreenGl m_gl;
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
