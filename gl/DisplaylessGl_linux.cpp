#include "PictureTarget.h"

#include "DisplaylessGl.h"
#include "EglSurfaceless.h"

namespace {

class EglPictureTarget : public PictureTarget {
public:
    explicit EglPictureTarget(QSize size) : m_gl(size) {}
    void MakeCurrent() override { m_gl.MakeCurrent(); }
    QImage Grab() override { return m_gl.Grab(); }

private:
    EglSurfaceless m_gl;
};

} // namespace

// Starts with or without a display; GL comes from the display when there is one.
const char *WindowlessQtPlatform()
{
    return "offscreen";
}

// Mesa's surfaceless EGL platform needs no display at all.
std::unique_ptr<PictureTarget> MakeDisplaylessPictureTarget(QSize size)
{
    return std::make_unique<EglPictureTarget>(size);
}
