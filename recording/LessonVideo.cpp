/*
 * Turns a lesson into the frames of a video. LessonVideoOf copies the steps into parallel vectors
 * that share one index, LessonTimeline lays them end to end as segments of move frames followed by
 * hold frames, and LessonShots wraps the timeline in the callbacks that RecordShots draws from.
 * Empty titles mean a video without words. At keeps a player for the current step, so frames are
 * best asked for in order; StepAt and BandAt leave that state alone.
 */
#include "LessonVideo.h"

#include "CameraMove.h"
#include "PictureRender.h"
#include "TypedNumber.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

LessonVideoRequest LessonVideoOf(const Lesson &lesson, bool withWords)
{
    LessonVideoRequest video;
    for (const LessonStep &step : lesson.steps) {
        video.steps.push_back(ResolveStep(step).state);  // loading has resolved every step once already
        const DisplayKindTraits &traits = TraitsOf(video.steps.back().model);
        // Width and height grow separately: windows of 800x500 and 600x700 give 800x700.
        video.size = video.size.expandedTo(QSize(traits.clientWidth, traits.clientHeight));
        video.moveSeconds.push_back(step.seconds);
        if (withWords) {
            video.titles.push_back(step.title);
            video.texts.push_back(step.text);
            video.questions.push_back(step.question);
        }
    }
    return video;
}

QSize LessonPictureSize(const LessonVideoRequest &request)
{
    if (request.titles.empty())
        return request.size;
    // Subtracting the band's own rounded height leaves no gap: 481 rows split into 192 for the
    // words and 289 for the picture.
    return request.size - QSize(0, WordsBandHeight(request.size));
}

std::vector<StepWords> WordsOfStep(const LessonVideoRequest &request, int step)
{
    if (request.titles.empty())
        return {};
    // Once there are titles, titles and texts must both reach this index; questions may be
    // shorter, and a step past its end has none.
    const auto i = static_cast<std::size_t>(step);
    const QString &language = request.language;
    StepWords asked{request.titles[i].in(language), request.texts[i].in(language), {}};
    const std::optional<Question> question = i < request.questions.size() ? request.questions[i] : std::nullopt;
    if (!question)
        return {asked};
    // The question comes first in more because FillDocument sets that entry in bold.
    StepWords answered{asked.title, {}, {question->text.in(language)}};
    asked.more << question->text.in(language);
    for (std::size_t k = 0; k < question->answers.size(); ++k)
        asked.more << QStringLiteral("%1) %2").arg(k + 1).arg(question->answers[k].text.in(language));
    if (const std::optional<NumberAnswer> &number = question->number) {
        const QLocale locale(language);
        answered.more << QCoreApplication::translate("LessonVideo", "Right: %1, within %2")
                             .arg(WrittenNumber(number->value, number->unit, locale),
                                  WrittenNumber(number->tolerance, number->unit, locale));
    }
    // Several answers can be right, and each keeps the number it had in the asked list.
    for (std::size_t k = 0; k < question->answers.size(); ++k) {
        const Answer &answer = question->answers[k];
        if (!answer.right)
            continue;
        answered.more << QCoreApplication::translate("LessonVideo", "Right: %1) %2").arg(k + 1).arg(answer.text.in(language));
        if (const QString feedback = answer.feedback.in(language); !feedback.isEmpty())
            answered.more << feedback;
    }
    return {asked, answered};
}

LessonTimeline::LessonTimeline(const LessonVideoRequest &request) : m_request(request)
{
    const int holdFrames = FrameCount(request.holdSeconds, request.fps);
    m_holdFrames = holdFrames;
    for (std::size_t i = 0; i < request.steps.size(); ++i) {
        const StepState &step = request.steps[i];
        Segment segment;
        segment.firstFrame = m_frames;
        segment.from = step.pose;
        if (i > 0) {
            const StepState &before = request.steps[i - 1];
            segment.from = before.model == step.model ? before.pose : InitialPose(step.model);
            // The first step keeps moveFrames at 0, so the video opens at rest. For later steps 2
            // seconds at 25 fps give 50 frames, and a move of 0 seconds is a cut.
            segment.moveFrames = static_cast<int>(std::lround(request.moveSeconds[i] * request.fps));
        }
        const std::vector<StepWords> words = WordsOfStep(request, static_cast<int>(i));
        // Pages are flattened in reading order: two pages of the step's words and one of its
        // answer give {0,0}, {0,1}, {1,0}.
        for (std::size_t w = 0; w < words.size(); ++w)
            for (int page = 0, pages = WordsBandPages(words[w], request.size); page < pages; ++page)
                segment.bands.push_back({static_cast<int>(w), page});
        // With 50 move frames, 100 hold frames and two bands this is 50 + 200 = 250. Without words
        // there are no bands, and the step still gets one hold.
        segment.frames = segment.moveFrames + holdFrames * std::max<int>(1, static_cast<int>(segment.bands.size()));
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
    // The clamp needs at least one frame, so the request must hold at least one step.
    SegmentOf(std::clamp(frame, 0, m_frames - 1), index);
    return index;
}

BandShown LessonTimeline::BandAt(int frame) const
{
    int index = 0;
    const Segment &segment = SegmentOf(std::clamp(frame, 0, m_frames - 1), index);
    if (segment.bands.empty())
        return {};
    // Frames of the move count as 0 held frames and show the first band. With 50 move frames and
    // 100 per band, the segment's frame 149 shows band 0 and its frame 150 band 1.
    const int held = std::max(0, frame - segment.firstFrame - segment.moveFrames);
    const int band = std::min<int>(held / std::max(1, m_holdFrames), static_cast<int>(segment.bands.size()) - 1);
    return segment.bands[static_cast<std::size_t>(band)];
}

const LessonTimeline::Segment &LessonTimeline::SegmentOf(int frame, int &index) const
{
    // Finds the first segment that starts after the frame, then steps back one. For starts 0, 100
    // and 350, frame 349 gives index 1.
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
    // A player runs within one step. Going to another step, later or earlier, builds a new one
    // from that step's own state; with neither animate nor turn set, only the sweep moves.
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
        // Of 50 move frames, local 0 is 1/50 of the way and local 49 is at the end. The branch
        // also keeps the divisor from being 0.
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
    explicit CurrentBand(std::function<QImage(int step, BandShown shown)> draw) : m_draw(std::move(draw)) {}

    const QImage &Of(int step, BandShown shown)
    {
        // m_step starts at -1, which no step matches, so the first call draws. The returned
        // reference shows its picture only until a call with another step or band.
        if (step != m_step || !(shown == m_shown)) {
            m_band = QImage();
            m_band = m_draw(step, shown);
            m_step = step;
            m_shown = shown;
        }
        return m_band;
    }

private:
    std::function<QImage(int step, BandShown shown)> m_draw;
    int m_step = -1;
    BandShown m_shown;
    QImage m_band;
};

} // namespace

ShotRecording LessonShots(const LessonVideoRequest &request, const BandDrawing &drawBand)
{
    const ColourScheme colours = request.colours.value_or(ColourScheme::Normal);
    LessonVideoRequest coloured = request;
    // The colours go into the copy before the timeline is built, since the timeline keeps its own
    // copy of the request.
    for (StepState &step : coloured.steps)
        SetColourScheme(step.controls, colours);
    // Shared because std::function copies its callable: both callbacks must use one timeline, and
    // it must live on after this function returns.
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
        const auto band = std::make_shared<CurrentBand>([request, colours, drawBand](int step, BandShown shown) {
            const std::vector<StepWords> words = WordsOfStep(request, step);
            return drawBand(words[static_cast<std::size_t>(shown.words)], request.size, colours, shown.page);
        });
        recording.bandHeight = WordsBandHeight(request.size);
        recording.bandAt = [timeline, band](int frame) { return band->Of(timeline->StepAt(frame), timeline->BandAt(frame)); };
    }
    return recording;
}

VideoOutcome RecordLesson(const LessonVideoRequest &request, const std::string &dataFolder,
                          const RecordingProgress &progress)
{
    return RecordShots(LessonShots(request), dataFolder, progress);
}
