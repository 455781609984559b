#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "Motion.h"
#include "VideoFormat.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>
#include <optional>

class QCommandLineParser;

// A video instead of a picture: its format, by the output's extension, and what moves in it.
struct VideoRequest {
    VideoFormat format = VideoFormat::Mp4;
    Motion motion;
};

// One picture the command line asks for: the model's controls (finished), pose and projection as
// the control panel would hold them after the same clicks, and where the picture goes.
struct RenderRequest : ControlState {
    DisplayKind kind = DisplayKind::Tube;
    QSize size;
    QString output;
    ViewPose pose;
    bool orthographic = true;
    std::optional<VideoRequest> video;
};

// --render and its companions: --size, --output, --set, --view, --perspective, --pose, --frames,
// and for a video --seconds, --fps, --animate, --turn.
void AddRenderOptions(QCommandLineParser &parser);

// Whether the command line asks for a picture; and, when it does not, the first of --render's
// companions (--size, --set...) that it gives all the same, or an empty string.
bool AsksForRender(const QCommandLineParser &parser);
QString StrayRenderOption(const QCommandLineParser &parser);

struct RenderParse {
    RenderRequest request;
    QString error;  // empty when the request is good; otherwise a usage error naming the culprit
};

// Reads a parser that has parsed the arguments. Every control value is checked against the
// control's range; --frames runs that many ticks of the tube's automatic deflection. An output
// named .mp4, .webm or .gif asks for a video.
RenderParse ParseRenderRequest(const QCommandLineParser &parser);
