#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// H.264 in MP4 (4:2:0, what slide programs play), VP9 in WebM, and GIF with its own palette.
enum class VideoFormat { Mp4, WebM, Gif };

// By the file name's extension, any case: .mp4, .webm, .gif; nothing for every other name.
std::optional<VideoFormat> VideoFormatFor(const QString &fileName);
// "mp4", "webm", "gif".
const char *VideoSuffix(VideoFormat format);

// The frame size the file holds: 4:2:0 colour needs even sides, so an odd side grows by one
// pixel (a copy of the picture's last row or column); GIF takes any size.
QSize EncodedSize(VideoFormat format, QSize picture);

// Why the format cannot hold frames of that size, or empty.
QString VideoSizeProblem(VideoFormat format, QSize picture);

// The frame rates a video of the format plays at as recorded, from the fewest: 1 to 60 for MP4
// and WebM. A GIF counts a frame's time in whole hundredths of a second, and viewers show a frame
// of 0 or 1 hundredth for 10: only the rates whose frames last 2 or more whole hundredths.
std::vector<int> FrameRates(VideoFormat format);
bool FrameRateFits(VideoFormat format, int fps);
// The rates for a message: "1 to 60", "1, 2, 4, 5, 10, 20, 25 or 50".
QString FrameRatesText(VideoFormat format);
