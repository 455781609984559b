#include "Recording.h"

#include "ControlledScene.h"
#include "LcdScene.h"
#include "ModelScene.h"
#include "PictureRender.h"
#include "PictureTarget.h"

#include <memory>
#include <stdexcept>

VideoOutcome RecordVideo(const RecordingRequest &request, const std::string &dataFolder,
                         const RecordingProgress &progress)
{
    VideoOutcome outcome;
    ControlState shown = request.start;
    std::unique_ptr<PictureTarget> target;
    const std::unique_ptr<ModelScene> scene = MakeControlledScene(request.kind, shown);
    try {
        target = MakeStandalonePictureTarget(request.size);
        if (const QString problem = PrepareOffscreenScene(*scene, dataFolder); !problem.isEmpty()) {
            outcome.reason = problem;
            return outcome;
        }
    } catch (const std::runtime_error &error) {
        outcome.reason = QStringLiteral("the pictures cannot be drawn: ") + QString::fromLocal8Bit(error.what());
        return outcome;
    }

    MotionPlayer player(request.kind, request.start, request.pose, request.motion);
    bool fullSize = false;  // a freshly loaded LCD scene is at normal size
    const FrameSource frames = [&](int frame) {
        const MotionPlayer::Shot shot = player.At(frame);
        shown = shot.controls;
        if (request.kind == DisplayKind::Lcd && shown.lcdFullSize != fullSize) {
            target->MakeCurrent();
            static_cast<LcdScene &>(*scene).SetFullSize(shown.lcdFullSize);
            fullSize = shown.lcdFullSize;
        }
        PictureRequest picture;
        picture.kind = request.kind;
        picture.pose = shot.pose;
        picture.orthographic = request.orthographic;
        picture.size = request.size;
        picture.pixelScale = request.pixelScale;
        picture.colours = ColourSchemeOf(shown);
        return RenderPicture(*target, *scene, picture);
    };
    VideoJob job;
    job.fileName = request.output;
    job.format = request.format;
    job.size = request.size;
    job.fps = request.motion.fps;
    job.frames = request.motion.frames;
    outcome = WriteVideo(job, frames, progress);
    target->MakeCurrent();
    scene->ReleaseSceneResources();
    return outcome;
}
