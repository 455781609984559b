/*
 * Turns every recording down: WriteVideo asks for no frame and leaves the outcome at its default,
 * Failed.
 */
#include "VideoFile.h"

bool VideoRecordingAvailable()
{
    return false;
}

VideoOutcome WriteVideo(const VideoJob &, const FrameSource &, const RecordingProgress &)
{
    VideoOutcome outcome;
    outcome.reason = QStringLiteral("this Windows build of Veloran records no videos; the Linux build does");
    return outcome;
}
