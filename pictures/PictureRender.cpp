/*
 * Renders a scene into a picture target, reads it back as an image, and draws the ring around
 * highlighted parts. A highlighted frame goes through HighlightOf, which turns part ids into a
 * ring, then DrawFrameWithHighlight, which lays the ring over the scene. RenderPicture makes its
 * target current itself; the other drawing functions work in whatever GL context the caller has
 * made current.
 */
#include "PictureRender.h"

#include "FrameSetup.h"
#include "ModelScene.h"
#include "PartPick.h"
#include "PictureTarget.h"
#include "Primitives.h"
#include "TextureFiles.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// A picture no taller than the window's normal height keeps scale 1: against a clientHeight of
// 600, 1200 pixels give 2 and 300 give 1, not 0.5.
float PixelScaleForSize(DisplayKind kind, QSize size)
{
    const float ratio = static_cast<float>(size.height()) / TraitsOf(kind).clientHeight;
    return ratio > 1 ? ratio : 1;
}

QImage RenderPicture(PictureTarget &target, ModelScene &scene, const PictureRequest &request)
{
    target.MakeCurrent();
    SetBaseGlState(request.colours);
    const float windowScale = scene.PixelScale();
    scene.SetPixelScale(request.pixelScale);
    const SmallestLabel labels(request.smallestLabelPixels);
    for (int pass = 0; pass < 2; ++pass) {
        PrepareFrame(request.kind, request.pose, request.size.width(), request.size.height(), request.orthographic);
        // Only the second pass is read back, so the first skips the highlight and its extra id
        // pass.
        if (pass == 1 && !request.highlighted.empty())
            DrawHighlightedFrame(scene, request.kind, request.pose, request.size, request.highlighted);
        else
            scene.DrawScene();
    }
    // Put back before the grab, so the throw below cannot leave the scene at the picture's scale.
    scene.SetPixelScale(windowScale);
    QImage picture = target.Grab();
    if (picture.isNull())
        throw std::runtime_error("the picture could not be read back (not enough memory?)");
    return picture;
}

Highlight HighlightOf(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                      const std::vector<int> &highlighted)
{
    const std::vector<int> ids = DrawPartIds(scene, kind, pose, QRect(QPoint(0, 0), pixels));
    // Twice the scene's outlines at this scale, so the ring is not taken for one of them.
    const int ringWidth = std::max(2, static_cast<int>(std::lround(2 * scene.PixelScale())));
    return HighlightPixels(ids, pixels.width(), pixels.height(), highlighted, ringWidth);
}

void DrawFrameWithHighlight(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                            const Highlight &highlight)
{
    BeginModelView(kind, pose);
    scene.DrawScene();
    DrawHighlight(highlight, pixels.width(), pixels.height());
}

void DrawHighlightedFrame(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                          const std::vector<int> &highlighted)
{
    // The argument is worked out first, so the id pass is over before the frame is drawn.
    DrawFrameWithHighlight(scene, kind, pose, pixels, HighlightOf(scene, kind, pose, pixels, highlighted));
}

QString PrepareOffscreenScene(ModelScene &scene, const std::string &dataFolder)
{
    QStringList problems;
    const TextureEnvironment textures{
        dataFolder,
        [&problems](const std::string &caption, const std::string &text) {
            problems << QString::fromStdString(caption + ": " + text);
        },
        [&problems](const std::string &text) { problems << QString::fromStdString(text); }};
    SetBaseGlState();
    scene.LoadSceneResources(textures);
    if (problems.isEmpty())
        return {};
    // One problem is enough to reject the scene; whatever did load is freed here, before the
    // caller gets the reasons.
    scene.ReleaseSceneResources();
    return QStringLiteral("the model's images could not be loaded: ") + problems.join(QStringLiteral("; "));
}
