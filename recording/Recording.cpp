/*
 * Draws a recording frame by frame and hands the frames to WriteVideo. RecordVideo wraps a single
 * moving model as a ShotRecording, and RecordShots does the shared work: it makes the renderer,
 * prepares the models, then passes WriteVideo a callback that draws the frame asked for. Failures
 * in that setup come back as a reason in the outcome, before WriteVideo is called.
 */
#include "Recording.h"

#include "ShotRenderer.h"

#include <QPainter>
#include <memory>
#include <stdexcept>

VideoOutcome RecordShots(const ShotRecording &recording, const std::string &dataFolder,
                         const RecordingProgress &progress)
{
    VideoOutcome outcome;
    std::unique_ptr<ShotRenderer> renderer;
    try {
        // bandHeight is 0 without a band, so the pictures then take the full frame.
        renderer = std::make_unique<ShotRenderer>(recording.size - QSize(0, recording.bandHeight), dataFolder);
        for (DisplayKind kind : recording.models) {
            if (const QString problem = renderer->Prepare(kind); !problem.isEmpty()) {
                outcome.reason = problem;
                return outcome;
            }
        }
    } catch (const std::runtime_error &error) {
        outcome.reason = QStringLiteral("the pictures cannot be drawn: ") + QString::fromLocal8Bit(error.what());
        return outcome;
    }
    VideoJob job;
    job.fileName = recording.output;
    job.format = recording.format;
    job.size = recording.size;
    job.fps = recording.fps;
    job.frames = recording.frames;
    job.replaceExisting = recording.replaceExisting;
    if (!recording.bandAt)
        return WriteVideo(job, [&](int frame) { return renderer->Draw(recording.shotAt(frame)); }, progress);
    return WriteVideo(
        job,
        [&](int frame) {
            // The new image starts uninitialised, so picture and band must cover it between them:
            // at 480 rows with a band of 192, rows 0 to 287 and 288 to 479.
            QImage picture(recording.size, QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.drawImage(0, 0, renderer->Draw(recording.shotAt(frame)));
            painter.drawImage(0, recording.size.height() - recording.bandHeight, recording.bandAt(frame));
            return picture;
        },
        progress);
}

VideoOutcome RecordVideo(const RecordingRequest &request, const std::string &dataFolder,
                         const RecordingProgress &progress)
{
    MotionPlayer player(request.kind, request.start, request.pose, request.motion);
    ShotRecording recording;
    recording.models = {request.kind};
    // The callback holds player by reference, so the recording must not be used after this
    // function returns.
    recording.shotAt = [&](int frame) {
        const MotionPlayer::Shot moved = player.At(frame);
        return Shot{request.kind, moved.controls, moved.pose, request.orthographic, request.pixelScale};
    };
    recording.size = request.size;
    recording.fps = request.motion.fps;
    recording.frames = request.motion.frames;
    recording.output = request.output;
    recording.replaceExisting = request.replaceExisting;
    recording.format = request.format;
    return RecordShots(recording, dataFolder, progress);
}
