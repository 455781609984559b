#pragma once

#include "Lesson.h"
#include "Motion.h"
#include "Recording.h"
#include "WordsBand.h"

#include <functional>
#include <optional>
#include <vector>

// A whole lesson as one video: each step's state, reached by its camera move as the lesson player
// moves to it, then held.
struct LessonVideoRequest {
    std::vector<StepState> steps;     // finished
    std::vector<double> moveSeconds;  // each step's camera move
    double holdSeconds = 4;           // each step stands still this long after its move
    int fps = 25;
    QSize size;                       // device pixels
    std::optional<ColourScheme> colours;  // none: the remembered choice, filled in by the caller
    QString output;
    bool replaceExisting = false;  // as VideoJob's
    VideoFormat format = VideoFormat::Mp4;
    // Each step's title and text for the band below the model, in that language; none: no band,
    // and the model's picture fills the frame.
    std::vector<LocalText> titles;
    std::vector<LocalText> texts;
    std::vector<std::optional<Question>> questions;  // with the words: asked below the text, then answered
    QString language = QStringLiteral("en");
};

// The lesson's steps as a video shows them, at one size for all: the largest of its models'
// windows. Without words the model's picture fills the frame.
LessonVideoRequest LessonVideoOf(const Lesson &lesson, bool withWords);

// The model's part of each frame: the whole frame, or what the band of words leaves above it.
QSize LessonPictureSize(const LessonVideoRequest &request);

// What the band shows of a step, one after the other: its title and text, with its question and
// the answers to choose from; then, for a question, the question and its right answer with what
// a student who chose it is told. None without words.
std::vector<StepWords> WordsOfStep(const LessonVideoRequest &request, int step);

// One band of words a step shows: which of its words, which of their pages.
struct BandShown {
    int words = 0;
    int page = 0;
    bool operator==(const BandShown &) const = default;
};

// The video opens on the first step's picture. A step of the same model moves there from the
// step before; a step that changes model moves there from that model's starting view, as a newly
// opened window does. A step with the automatic deflection sweeps from its own state on. With
// words, each page of the step's words is held as long as a step without words is, the first
// from the move on; so a question is held, then its answer.
class LessonTimeline {
public:
    LessonTimeline(const LessonVideoRequest &request);

    int Frames() const { return m_frames; }
    double Seconds() const;
    Shot At(int frame);
    // The step whose words the frame shows: the one it moves to or rests at.
    int StepAt(int frame) const;
    // Which of that step's words and pages the frame shows.
    BandShown BandAt(int frame) const;

private:
    struct Segment {
        int firstFrame = 0;
        int moveFrames = 0;
        int frames = 0;
        ViewPose from;
        std::vector<BandShown> bands;  // each held holdFrames, the first from the move on
    };
    const Segment &SegmentOf(int frame, int &index) const;

    LessonVideoRequest m_request;
    int m_holdFrames = 0;
    std::vector<Segment> m_segments;
    int m_frames = 0;
    int m_playing = -1;                   // the segment m_player belongs to
    std::optional<MotionPlayer> m_player;  // runs the sweep of the playing step
};

// How a step's band of words is drawn: DrawWordsBand, or something that watches it.
using BandDrawing = std::function<QImage(const StepWords &words, QSize frame, ColourScheme colours, int page)>;

// What a lesson's video records: the timeline's shots and, when the request has words, below each
// the band of the step it shows. A band is drawn when the frames reach its step and let go when
// they leave it, so memory does not grow with the steps; a GIF, asking for every frame twice over,
// draws each band twice.
ShotRecording LessonShots(const LessonVideoRequest &request, const BandDrawing &drawBand = DrawWordsBand);

// Fails with a reason when the steps' images cannot be loaded or the file cannot be written.
VideoOutcome RecordLesson(const LessonVideoRequest &request, const std::string &dataFolder,
                          const RecordingProgress &progress);
