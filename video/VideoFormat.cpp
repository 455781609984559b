/*
 * Holds the rules for each format: its suffix, the frame size it stores, its size limits and its
 * steps of work. VideoFormatFor compares against VideoSuffix, and VideoSizeProblem measures what
 * EncodedSize returns, so each rule stands in one place.
 */
#include "VideoFormat.h"
#include "VideoFile.h"

#include <QFileInfo>

namespace {

// What players of each format are made for: H.264 level 5.2 (4096 x 2304 and 3840 x 2160 both
// fit), VP9 level 6.2, and a GIF's 16-bit sides, here bounded like the pictures.
struct SizeLimit {
    int side;
    qint64 area;
};

SizeLimit LimitOf(VideoFormat format)
{
    // The Gif case leaves the switch for the return below, which also gives every path a value.
    switch (format) {
    case VideoFormat::Mp4: return {4096, 4096LL * 2304};
    case VideoFormat::WebM: return {8192, 8192LL * 4352};
    case VideoFormat::Gif: break;
    }
    return {4096, 4096LL * 4096};
}

} // namespace

std::optional<VideoFormat> VideoFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::WebM, VideoFormat::Gif})
        if (suffix == QLatin1String(VideoSuffix(format)))
            return format;
    return std::nullopt;
}

const char *VideoSuffix(VideoFormat format)
{
    switch (format) {
    case VideoFormat::Mp4: return "mp4";
    case VideoFormat::WebM: return "webm";
    case VideoFormat::Gif: break;
    }
    return "gif";
}

QSize EncodedSize(VideoFormat format, QSize picture)
{
    if (format == VideoFormat::Gif)
        return picture;
    // 641 x 480 becomes 642 x 480; even sides stay.
    return QSize(picture.width() + picture.width() % 2, picture.height() + picture.height() % 2);
}

QString VideoSizeProblem(VideoFormat format, QSize picture)
{
    const QSize encoded = EncodedSize(format, picture);
    const SizeLimit limit = LimitOf(format);
    // The area counts besides the sides: 4096 x 4096 passes the side limit for MP4 but not its
    // area. The product is taken in 64 bits so that large sides cannot overflow.
    if (encoded.width() <= limit.side && encoded.height() <= limit.side &&
        qint64(encoded.width()) * encoded.height() <= limit.area)
        return {};
    return QStringLiteral("a .%1 video holds frames up to %2 pixels a side and %3 megapixels, not %4x%5")
        .arg(QLatin1String(VideoSuffix(format)))
        .arg(limit.side)
        .arg(QString::number(limit.area / 1e6, 'f', 1))
        .arg(picture.width())
        .arg(picture.height());
}

int RecordingSteps(const VideoJob &job)
{
    return job.format == VideoFormat::Gif ? 2 * job.frames : job.frames;
}
