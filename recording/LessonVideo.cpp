#include "LessonVideo.h"

#include "CameraMove.h"
#include "PictureRender.h"

#include <algorithm>
#include <cmath>
#include <memory>

LessonVideoRequest LessonVideoOf(const Lesson &lesson, bool withWords)
{
    LessonVideoRequest video;
    for (const LessonStep &step : lesson.steps) {
        video.steps.push_back(ResolveStep(step).state);  // loading has resolved every step once already
        const DisplayKindTraits &traits = TraitsOf(video.steps.back().model);
        video.size = video.size.expandedTo(QSize(traits.clientWidth, traits.clientHeight));
        video.moveSeconds.push_back(step.seconds);
        if (withWords) {
            video.titles.push_back(step.title);
            video.texts.push_back(step.text);
        }
    }
    return video;
}

QSize LessonPictureSize(const LessonVideoRequest &request)
{
    if (request.titles.empty())
        return request.size;
    return request.size - QSize(0, WordsBandHeight(request.size));
}

LessonTimeline::LessonTimeline(const LessonVideoRequest &request) : m_request(request)
{
    const int holdFrames = FrameCount(request.holdSeconds, request.fps);
    for (std::size_t i = 0; i < request.steps.size(); ++i) {
        const StepState &step = request.steps[i];
        Segment segment;
        segment.firstFrame = m_frames;
        segment.from = step.pose;
        if (i > 0) {
            const StepState &before = request.steps[i - 1];
            segment.from = before.model == step.model ? before.pose : InitialPose(step.model);
            segment.moveFrames = static_cast<int>(std::lround(request.moveSeconds[i] * request.fps));
        }
        segment.frames = segment.moveFrames + holdFrames;
        m_frames += segment.frames;
        m_segments.push_back(segment);
    }
}

double LessonTimeline::Seconds() const
{
    return static_cast<double>(m_frames) / m_request.fps;
}

int LessonTimeline::StepAt(int frame) const
{
    int index = 0;
    SegmentOf(std::clamp(frame, 0, m_frames - 1), index);
    return index;
}

const LessonTimeline::Segment &LessonTimeline::SegmentOf(int frame, int &index) const
{
    const auto after = std::upper_bound(m_segments.begin(), m_segments.end(), frame,
                                        [](int f, const Segment &segment) { return f < segment.firstFrame; });
    index = static_cast<int>(after - m_segments.begin()) - 1;
    return m_segments[static_cast<std::size_t>(index)];
}

Shot LessonTimeline::At(int frame)
{
    int index = 0;
    const Segment &segment = SegmentOf(std::clamp(frame, 0, m_frames - 1), index);
    const StepState &step = m_request.steps[static_cast<std::size_t>(index)];
    if (index != m_playing) {
        Motion still;
        still.fps = m_request.fps;
        still.frames = segment.frames;
        m_player.emplace(step.model, step.controls, step.pose, still);
        m_playing = index;
    }
    const int local = frame - segment.firstFrame;
    Shot shot;
    shot.kind = step.model;
    shot.controls = m_player->At(local).controls;
    shot.pose = step.pose;
    if (local < segment.moveFrames) {
        // The move's first frame is already on its way; its last is the step's pose.
        const CameraMove move(segment.from, step.pose, m_request.moveSeconds[static_cast<std::size_t>(index)]);
        shot.pose = move.PoseAt(move.Seconds() * (local + 1) / segment.moveFrames);
    }
    shot.orthographic = step.orthographic;
    shot.pixelScale = PixelScaleForSize(step.model, LessonPictureSize(m_request));
    shot.highlighted = step.highlighted;
    return shot;
}

namespace {

// The band of the step the frames show now. The one before is let go before the next is drawn,
// so that one band at a time lives however many steps a lesson has.
class CurrentBand {
public:
    explicit CurrentBand(std::function<QImage(int step)> draw) : m_draw(std::move(draw)) {}

    const QImage &Of(int step)
    {
        if (step != m_step) {
            m_band = QImage();
            m_band = m_draw(step);
            m_step = step;
        }
        return m_band;
    }

private:
    std::function<QImage(int step)> m_draw;
    int m_step = -1;
    QImage m_band;
};

} // namespace

ShotRecording LessonShots(const LessonVideoRequest &request, const BandDrawing &drawBand)
{
    const ColourScheme colours = request.colours.value_or(ColourScheme::Normal);
    LessonVideoRequest coloured = request;
    for (StepState &step : coloured.steps)
        SetColourScheme(step.controls, colours);
    const auto timeline = std::make_shared<LessonTimeline>(coloured);
    ShotRecording recording;
    for (const StepState &step : coloured.steps)
        if (std::find(recording.models.begin(), recording.models.end(), step.model) == recording.models.end())
            recording.models.push_back(step.model);
    recording.shotAt = [timeline](int frame) { return timeline->At(frame); };
    recording.size = request.size;
    recording.fps = request.fps;
    recording.frames = timeline->Frames();
    recording.output = request.output;
    recording.replaceExisting = request.replaceExisting;
    recording.format = request.format;
    if (!request.titles.empty()) {
        const auto band = std::make_shared<CurrentBand>(
            [titles = request.titles, texts = request.texts, language = request.language, size = request.size,
             colours, drawBand](int step) {
                const auto i = static_cast<std::size_t>(step);
                return drawBand({titles[i].in(language), texts[i].in(language)}, size, colours);
            });
        recording.bandHeight = WordsBandHeight(request.size);
        recording.bandAt = [timeline, band](int frame) { return band->Of(timeline->StepAt(frame)); };
    }
    return recording;
}

VideoOutcome RecordLesson(const LessonVideoRequest &request, const std::string &dataFolder,
                          const RecordingProgress &progress)
{
    return RecordShots(LessonShots(request), dataFolder, progress);
}
