#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <set>
#include <vector>

// A video file read back through FFmpeg's own demuxers and decoders.
struct DecodedVideo {
    QString error;      // empty when the whole file decoded
    QString codec;      // FFmpeg's name of the stream's codec: h264, vp9, gif
    QString pixelFormat;
    QSize size;
    int frames = 0;
    double fps = 0;     // the stream's average frame rate
    QImage first;       // as RGB32
    QImage last;
    std::map<int, QImage> kept;  // the frames asked for, by number from 0
};

DecodedVideo DecodeVideo(const QString &fileName, const std::set<int> &keep = {});

// How far apart two pictures of one size are: the mean difference of a colour channel (0..255)
// over all pixels, and the share of pixels that have a channel more than FarApart away.
struct PictureDifference {
    static constexpr int FarApart = 48;
    double meanChannel = 0;
    double farShare = 0;
};
PictureDifference ComparePictures(const QImage &a, const QImage &b);

// Each frame's delay in hundredths of a second as a GIF file stores it (its Graphic Control
// Extensions, in order), read from the file's own bytes; empty when the file is no sound GIF.
std::vector<int> GifDelays(const QString &fileName);
