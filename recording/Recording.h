#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "Motion.h"
#include "ShotRenderer.h"
#include "VideoFile.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

// A recording of a model: the state it starts from, what moves, and where it goes.
struct RecordingRequest {
    DisplayKind kind = DisplayKind::Tube;
    ControlState start;       // finished
    ViewPose pose;
    bool orthographic = true;
    QSize size;               // device pixels
    float pixelScale = 1;     // as for a picture of that size
    Motion motion;
    QString output;
    bool replaceExisting = false;  // as VideoJob's
    VideoFormat format = VideoFormat::Mp4;
};

// Draws every frame offscreen through the pictures' own drawing, at a fixed step of 1/fps
// seconds of the recording's own time, and encodes it. Nothing is read from a screen, so a slow
// machine takes longer but drops no frame.
VideoOutcome RecordVideo(const RecordingRequest &request, const std::string &dataFolder,
                         const RecordingProgress &progress);

// Any sequence of shots as a video: the models it shows (each prepared before the first frame)
// and the shot of each frame, asked for as a video file asks (in order, maybe twice over).
struct ShotRecording {
    std::vector<DisplayKind> models;
    std::function<Shot(int frame)> shotAt;
    QSize size;
    int fps = 25;
    int frames = 1;
    QString output;
    bool replaceExisting = false;  // as VideoJob's
    VideoFormat format = VideoFormat::Mp4;
    // A band of words below the models' pictures, which then take the frame's height less the
    // band's; frame by frame, each of the band's height. None: the pictures fill the frame.
    int bandHeight = 0;
    std::function<QImage(int frame)> bandAt;
};
VideoOutcome RecordShots(const ShotRecording &recording, const std::string &dataFolder,
                         const RecordingProgress &progress);
