/*
 * Draws a scene into a picture target with the requested pose, size and scale, and returns the
 * result as an image.
 */
#include "PictureRender.h"

#include "FrameSetup.h"
#include "ModelScene.h"
#include "PictureTarget.h"

#include <stdexcept>

QImage RenderPicture(PictureTarget &target, ModelScene &scene, const PictureRequest &request)
{
    target.MakeCurrent();
    SetBaseGlState(request.colours);
    const float windowScale = scene.PixelScale();
    scene.SetPixelScale(request.pixelScale);
    for (int pass = 0; pass < 2; ++pass) {
        PrepareFrame(request.kind, request.pose, request.size.width(), request.size.height(), request.orthographic);
        scene.DrawScene();
    }
    // Restored before the check below, so a failed read-back cannot leave the scene at the
    // picture's scale.
    scene.SetPixelScale(windowScale);
    QImage picture = target.Grab();
    if (picture.isNull())
        throw std::runtime_error("the picture could not be read back (not enough memory?)");
    return picture;
}
