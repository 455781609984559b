#pragma once

#include "VideoFormat.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// The picture of one frame, by its number from 0; the same number may be asked for again (a
// GIF's palette is made from all frames before the first is written). Throws std::runtime_error
// when the frame cannot be drawn.
using FrameSource = std::function<QImage(int frame)>;
// Told after each step of work, of total; returning false cancels the recording.
using RecordingProgress = std::function<bool(int done, int total)>;

struct VideoJob {
    QString fileName;
    VideoFormat format = VideoFormat::Mp4;
    QSize size;       // of the pictures the source gives
    int fps = 25;
    int frames = 1;
    // Whether a file at fileName may be replaced; when not, the job fails instead, also when one
    // appears there while it records.
    bool replaceExisting = false;
};

struct VideoOutcome {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Failed;
    QString reason;  // why it failed or was cancelled, for the user
};

// Encodes the frames into a temporary file beside the target and renames it to the target only
// once complete: a cancelled or failed recording leaves no file behind and the target as it was.
// The video is made as any new file is, the user's umask applying.
VideoOutcome WriteVideo(const VideoJob &job, const FrameSource &source, const RecordingProgress &progress);

// Whether this build can write videos: the Windows build has no FFmpeg (Debian builds its
// libraries for Linux only), and its WriteVideo says so.
bool VideoRecordingAvailable();

// How many steps of work a job takes (GIF: two for each frame), as the progress counts them.
inline int RecordingSteps(const VideoJob &job)
{
    return job.format == VideoFormat::Gif ? 2 * job.frames : job.frames;
}
