#pragma once

#include <QSize>
#include <QString>
#include <optional>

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
