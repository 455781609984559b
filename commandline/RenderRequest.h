#pragma once

#include "DisplayKind.h"
#include "HandoutOptions.h"
#include "Lesson.h"
#include "LessonVideo.h"
#include "ModelControls.h"
#include "Motion.h"
#include "SceneColours.h"
#include "VideoFormat.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QCommandLineParser;
struct StepState;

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
    std::optional<ColourScheme> colours;  // --colours; without it the remembered choice
    std::optional<VideoRequest> video;
    std::vector<int> highlighted;  // --highlight: the marks of the parts drawn highlighted
};

// The picture of a model in a state, at the model window's size; the output is left empty.
RenderRequest RequestForState(const StepState &state);

// --render and its companions: --size, --output, --set, --view, --perspective, --pose, --frames, --highlight,
// and for a video --seconds, --fps, --animate, --turn; --render-lesson with --output-folder, or with
// --output, --fps and --hold for a video (with --size either way); and --colours, which the
// program's run takes too.
void AddRenderOptions(QCommandLineParser &parser);

// --colours, for pictures or the program's run: the scheme it names, or none when it is not
// given; the usage error when it names none.
QString ParseColours(const QCommandLineParser &parser, std::optional<ColourScheme> &colours);

// Whether the command line asks for a picture, or for a lesson's pictures; and, when it asks for
// neither, the error for the first of their companions (--size, --set...) that it gives all the
// same, or an empty string.
bool AsksForRender(const QCommandLineParser &parser);
bool AsksForLessonPictures(const QCommandLineParser &parser);
QString StrayRenderOption(const QCommandLineParser &parser);

struct RenderParse {
    RenderRequest request;
    QString error;  // empty when the request is good; otherwise a usage error naming the culprit
};

// Reads a parser that has parsed the arguments. Every control value is checked against the
// control's range; --frames runs that many ticks of the tube's automatic deflection. An output
// named .mp4, .webm or .gif asks for a video.
RenderParse ParseRenderRequest(const QCommandLineParser &parser);

// A lesson's handout to print; the language is the one the run speaks.
struct HandoutRequest {
    Lesson lesson;
    HandoutOptions options;
    QString output;
};

// The pictures a command line asks for: the one of --render, or one a step of --render-lesson,
// written as step-01.png, step-02.png... into its output folder, which is made when missing; or
// the video of a whole lesson, or its handout.
struct PictureCommand {
    std::vector<RenderRequest> requests;
    QString outputFolder;  // empty for --render
    std::optional<LessonVideoRequest> lessonVideo;
    std::optional<HandoutRequest> handout;
    QString error;         // a usage error, or the lesson's own refusal
};

// --render-lesson FILE with --output-folder DIR, or with --output VIDEO [--fps N] [--hold S], and
// [--size WxH] [--colours]; or with --output FILE.pdf [--paper a4|letter] [--colours]: reads and
// checks the lesson.
PictureCommand ParseLessonPictures(const QCommandLineParser &parser);
