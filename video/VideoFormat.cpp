/*
 * Holds what each video format can carry and turns it into checks and into messages for the user.
 * The suffixes work both ways: file names are matched against them and messages quote them. Sizes
 * are judged as they will be encoded, not as the picture has them. The rate check and the rate
 * text both draw on the list that FrameRates builds, so the two agree.
 */
#include "VideoFormat.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// What players of each format are made for: H.264 level 5.2 (4096 x 2304 and 3840 x 2160 both
// fit), VP9 level 6.2, and a GIF's 16-bit sides, here bounded like the pictures.
struct SizeLimit {
    int side;
    qint64 area;
};

SizeLimit LimitOf(VideoFormat format)
{
    switch (format) {
    case VideoFormat::Mp4: return {4096, 4096LL * 2304};
    case VideoFormat::WebM: return {8192, 8192LL * 4352};
    case VideoFormat::Gif: break;
    }
    return {4096, 4096LL * 4096};
}

constexpr int MostFps = 60;
constexpr int GifTicksPerSecond = 100;
// Viewers show a frame of fewer ticks than this for 10 ticks.
constexpr int GifFewestTicks = 2;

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
    // The remainder is 1 for an odd side and 0 for an even one: 639x528 becomes 640x528.
    return QSize(picture.width() + picture.width() % 2, picture.height() + picture.height() % 2);
}

QString VideoSizeProblem(VideoFormat format, QSize picture)
{
    const QSize encoded = EncodedSize(format, picture);
    const SizeLimit limit = LimitOf(format);
    // Side and area both count: 4096x4096 keeps within MP4's side but exceeds its area of
    // 4096x2304.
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

std::vector<int> FrameRates(VideoFormat format)
{
    std::vector<int> rates;
    // Must run upwards: FrameRateFits does a binary search, and FrameRatesText takes the first and
    // last as the extremes. For GIF, 25 stays (4 whole ticks) and 30 drops out, as 100 % 30 leaves
    // 10.
    for (int fps = 1; fps <= MostFps; ++fps)
        if (format != VideoFormat::Gif || (GifTicksPerSecond % fps == 0 && GifTicksPerSecond / fps >= GifFewestTicks))
            rates.push_back(fps);
    return rates;
}

bool FrameRateFits(VideoFormat format, int fps)
{
    const std::vector<int> rates = FrameRates(format);
    return std::binary_search(rates.begin(), rates.end(), fps);
}

QString FrameRatesText(VideoFormat format)
{
    const std::vector<int> rates = FrameRates(format);
    // Without a gap, the range.
    if (rates.back() - rates.front() + 1 == int(rates.size()))
        return QStringLiteral("%1 to %2").arg(rates.front()).arg(rates.back());
    // GIF comes here: its rates span 1 to 50 but number only 8. The last is taken off before
    // joining, so that "or" precedes it.
    QStringList listed;
    for (int fps : rates)
        listed << QString::number(fps);
    const QString last = listed.takeLast();
    return listed.join(QLatin1String(", ")) + QStringLiteral(" or ") + last;
}
