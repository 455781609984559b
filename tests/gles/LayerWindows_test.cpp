// The model windows draw through the OpenGL ES 2.0 layer, in an OpenGL ES context of their own,
// as a browser's WebGL would have them: each window's frame looks as OpenGL 1.1 draws its
// picture, and a click in it names the part OpenGL 1.1's id pass finds there.
#include "../app/ModelStateFixture.h"
#include "PictureMatch.h"

#include "ControlledScene.h"
#include "CurrentLayer.h"
#include "DisplaySurface.h"
#include "FrameSetup.h"
#include "ModelScene.h"
#include "PartPick.h"
#include "PictureRender.h"
#include "PictureTarget.h"
#include "RenderCommand.h"
#include "RenderRequest.h"

#include <QCommandLineParser>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <set>

namespace {

RenderRequest RequestOf(const ModelState &state, const QString &output)
{
    QCommandLineParser parser;
    AddRenderOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList{"veloran", "--render", QLatin1String(state.model), "--output", output} +
                             state.renderArguments + PoseArguments(state.pose)))
        << parser.errorText().toStdString();
    const RenderParse parse = ParseRenderRequest(parser);
    EXPECT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    return parse.request;
}

// The state's picture without a window, at the window's size: drawn by OpenGL 1.1 itself, or
// through the layer.
QImage Picture(const ModelState &state, bool throughLayer)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("picture.png"));
    SetPicturesThroughLayer(throughLayer);
    EXPECT_EQ(RunRenderCommand(RequestOf(state, output)), 0);
    SetPicturesThroughLayer(true);
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

// The part marks OpenGL 1.1's id pass finds at each pixel of the state's picture, rows bottom up.
std::vector<int> OpenGlOnePartIds(const ModelState &state, QSize size)
{
    SetPicturesThroughLayer(false);
    const RenderRequest request = RequestOf(state, QStringLiteral("ids.png"));
    const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(size);
    SetPicturesThroughLayer(true);
    const std::unique_ptr<ModelScene> scene = MakeControlledScene(request.kind, request);
    EXPECT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
    PrepareFrame(request.kind, request.pose, size.width(), size.height(), request.orthographic);
    return DrawPartIds(*scene, request.kind, request.pose, QRect(QPoint(0, 0), size));
}

// Depth ties along edges, which the two drivers round differently, as in the layer's pictures; the
// windows are smaller than those, so the plasma's outlines cover a larger share of them.
constexpr int TiedDepthShare = 150;  // one pixel in this many
// A window's frame and the layer's picture without a window come from the same calls and driver.
constexpr int WindowShare = 2500;

} // namespace

class LayerWindows : public ModelStateTest {
protected:
    DisplayWindow *OpenAtClientSize(const ModelState &state)
    {
        DisplayWindow *window = Open(state);
        window->showNormal();  // the model's client size, the command line's default
        Settle(100);
        return window;
    }

    // The window's context is OpenGL ES with a layer: its calls are not OpenGL 1.1's.
    static void ExpectDrawsThroughLayer(DisplayWindow &window)
    {
        QOpenGLContext *context = window.Surface()->context();
        ASSERT_TRUE(context);
        EXPECT_TRUE(context->isOpenGLES());
        window.Surface()->makeCurrent();
        EXPECT_TRUE(CurrentLayer());
        window.Surface()->doneCurrent();
    }
};

TEST_F(LayerWindows, EachWindowsFrameLooksAsOpenGlOneDrawsIt)
{
    for (const ModelState &state : ModelStates()) {
        SCOPED_TRACE(state.model);
        DisplayWindow *window = OpenAtClientSize(state);
        ExpectDrawsThroughLayer(*window);
        const QImage frame = window->Surface()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const QImage desktop = Picture(state, false);
        const QImage layered = Picture(state, true);
        ASSERT_EQ(frame.size(), desktop.size());
        const int pixels = frame.width() * frame.height();
        // The window adds nothing to what the layer draws without one.
        EXPECT_LE(Unmatched(layered, frame).count, pixels / WindowShare);
        EXPECT_LE(Unmatched(frame, layered).count, pixels / WindowShare);
        // The picture menu's, drawn in a context sharing the window's display lists.
        const QImage menuPicture = window->RenderPicture(1).convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(Unmatched(menuPicture, frame).count, pixels / WindowShare);
        EXPECT_LE(Unmatched(frame, menuPicture).count, pixels / WindowShare);
        const Mismatch missing = Unmatched(desktop, frame);
        const Mismatch extra = Unmatched(frame, desktop);
        std::printf("%s: %d and %d pixels out\n", state.model, missing.count, extra.count);
        if (missing.count > pixels / TiedDepthShare || extra.count > pixels / TiedDepthShare) {
            const QString kept = QDir::temp().filePath(QStringLiteral("veloran-window-") + QLatin1String(state.model));
            desktop.save(kept + "-gl1.png");
            frame.save(kept + "-window.png");
            ADD_FAILURE() << "saved as " << kept.toStdString() << "-gl1.png and -window.png";
        }
        EXPECT_LE(missing.count, pixels / TiedDepthShare) << "first at " << missing.first.x() << "," << missing.first.y();
        EXPECT_LE(extra.count, pixels / TiedDepthShare) << "first at " << extra.first.x() << "," << extra.first.y();
        window->close();
        Settle();
    }
}

// Clicks on parts spread over the window, a few pixels inside each part so that a pixel's
// rounding cannot put the click on its neighbour.
TEST_F(LayerWindows, AClickInTheWindowNamesThePartOpenGlOneFindsThere)
{
    for (const ModelState &state : ModelStates()) {
        SCOPED_TRACE(state.model);
        DisplayWindow *window = OpenAtClientSize(state);
        ExpectDrawsThroughLayer(*window);
        const QSize size = window->Surface()->PixelSize();
        const std::vector<int> ids = OpenGlOnePartIds(state, size);
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(size.width() * size.height()));
        const auto idAt = [&](int x, int y) { return ids[static_cast<std::size_t>(size.height() - 1 - y) * size.width() + x]; };
        std::set<int> clicked;
        for (int y = 8; y < size.height() - 8; y += 23)
            for (int x = 8; x < size.width() - 8; x += 37) {
                const int id = idAt(x, y);
                if (id == PartMarks::Unmarked || clicked.count(id))
                    continue;
                bool inside = true;
                for (const QPoint d : {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
                    inside = inside && idAt(x + d.x(), y + d.y()) == id;
                if (!inside)
                    continue;
                clicked.insert(id);
                QTest::mouseClick(window->Surface(), Qt::LeftButton, {}, QPoint(x, y));
                Settle(60);
                EXPECT_EQ(window->SelectedPart(), id) << "at " << x << "," << y;
            }
        std::printf("%s: %zu parts clicked\n", state.model, clicked.size());
        EXPECT_GE(clicked.size(), 3u);
        window->close();
        Settle();
    }
}
