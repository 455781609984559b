// A surface lost under the drawing (a display gone, a driver reset) makes makeCurrent fail; what
// draws reports that, and is still destroyed without ending the program.
#include "OffscreenGl.h"
#include "ShotRenderer.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The offscreen surface of the context current now, destroyed.
void LoseTheSurface()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    ASSERT_NE(context, nullptr);
    auto *surface = dynamic_cast<QOffscreenSurface *>(context->surface());
    ASSERT_NE(surface, nullptr);
    surface->destroy();
}

} // namespace

TEST(LostContext, OffscreenGlAndShotRendererGoQuietly)
{
    {
        OffscreenGl gl(64, 48);
        LoseTheSurface();
        EXPECT_THROW(gl.makeCurrent(), std::runtime_error);
    }
    {
        ShotRenderer renderer(QSize(64, 48), QCoreApplication::applicationDirPath().toStdString() + "/data/");
        ASSERT_EQ(renderer.Prepare(DisplayKind::Tube), QString());
        LoseTheSurface();
        EXPECT_THROW(renderer.Draw(Shot{}), std::runtime_error);
    }
}
