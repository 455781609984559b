/*
 * Reads results back for checking: a video through FFmpeg into a summary with selected frames as
 * pictures, two pictures into difference figures, and a GIF's raw bytes into its frame delays.
 * DecodeVideo opens the container, picks the video stream and opens its decoder, then alternates
 * between sending a packet and draining the frames it released, which ToImage turns into RGB32.
 * Trouble before decoding returns early with the error set. The public functions share no state
 * and need no order among themselves.
 */
#include "DecodedVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QFile>
#include <cstdlib>
#include <memory>

namespace {

QImage ToImage(const AVFrame *frame)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // Source and target have the same size, so swscale only converts the pixel format here.
    SwsContext *scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr,
                                        nullptr, nullptr);
    if (!scaler)
        return {};
    // swscale assumes BT.601 coefficients unless told otherwise, which would shift the colours of
    // a BT.709 frame. The output is full range; 1 << 16 is 1.0 in 16.16 fixed point, leaving
    // contrast and saturation unchanged.
    if (frame->colorspace == AVCOL_SPC_BT709) {
        const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler, bt709, frame->color_range == AVCOL_RANGE_JPEG, bt709, 1, 0, 1 << 16, 1 << 16);
    }
    uint8_t *planes[4] = {image.bits()};
    int strides[4] = {int(image.bytesPerLine())};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(scaler);
    return image;
}

} // namespace

DecodedVideo DecodeVideo(const QString &fileName, const std::set<int> &keep)
{
    DecodedVideo video;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(fileName).constData(), nullptr, nullptr) < 0) {
        video.error = QStringLiteral("cannot open");
        return video;
    }
    // From here on each return closes the input. The decoder's owner is declared later and so is
    // released first.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext *)> formatOwner(
        format, [](AVFormatContext *f) { avformat_close_input(&f); });
    if (avformat_find_stream_info(format, nullptr) < 0) {
        video.error = QStringLiteral("no stream information");
        return video;
    }
    const AVCodec *codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) {
        video.error = QStringLiteral("no video stream");
        return video;
    }
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext *)> decoderOwner(
        decoder, [](AVCodecContext *c) { avcodec_free_context(&c); });
    // Size, format and codec headers must reach the decoder before it is opened.
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    if (avcodec_open2(decoder, codec, nullptr) < 0) {
        video.error = QStringLiteral("cannot open the decoder");
        return video;
    }
    video.codec = QString::fromLatin1(codec->name);
    video.size = QSize(decoder->width, decoder->height);
    video.pixelFormat = QString::fromLatin1(av_get_pix_fmt_name(decoder->pix_fmt));
    video.fps = av_q2d(format->streams[stream]->avg_frame_rate);

    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // One packet may release no frame or several, so this drains until the decoder has nothing
    // more to give. Numbers are taken before the increment, so the first frame is 0.
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            if (video.frames == 0)
                video.first = ToImage(frame);
            video.last = ToImage(frame);
            if (keep.count(video.frames))
                video.kept[video.frames] = video.last;
            ++video.frames;
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        // A rejected packet is recorded, but reading goes on, so later frames are still counted.
        if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) < 0)
            video.error = QStringLiteral("a packet does not decode");
        av_packet_unref(packet);
        receive();
    }
    // The null packet starts draining: frames held back for reordering come out now, and without
    // it the count and the last picture could fall short.
    avcodec_send_packet(decoder, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    return video;
}

PictureDifference ComparePictures(const QImage &a, const QImage &b)
{
    PictureDifference difference;
    // Unequal sizes or null pictures count as the greatest possible difference, which also keeps
    // the divisions below away from zero pixels.
    if (a.size() != b.size() || a.isNull())
        return {255, 1};
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long sum = 0;
    long long far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const int dr = std::abs(qRed(p[column]) - qRed(q[column]));
            const int dg = std::abs(qGreen(p[column]) - qGreen(q[column]));
            const int db = std::abs(qBlue(p[column]) - qBlue(q[column]));
            sum += dr + dg + db;
            far += std::max({dr, dg, db}) > PictureDifference::FarApart;
        }
    }
    const double pixels = double(x.width()) * x.height();
    // With 100 pixels, one of them 60 off in red alone, the mean is 60 / 300 = 0.2 and the far
    // share 0.01.
    difference.meanChannel = sum / (3 * pixels);
    difference.farShare = far / pixels;
    return difference;
}

std::vector<int> GifDelays(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Past the end this gives -1, which matches no block marker, so a truncated file ends the walk
    // instead of reading beyond the bytes.
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? int(uchar(bytes[i])) : -1; };
    // A colour table of 3 * 2^(n+1) bytes follows when the flags' top bit is set.
    const auto tableSize = [](int flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    // Data sub-blocks, each led by its length, until one of length 0; the position after them.
    const auto skipBlocks = [&at](qsizetype i) {
        while (at(i) > 0)
            i += at(i) + 1;
        return at(i) == 0 ? i + 1 : -1;
    };
    if (!bytes.startsWith("GIF89a") && !bytes.startsWith("GIF87a"))
        return {};
    std::vector<int> delays;
    // Signature and screen descriptor take 13 bytes, with the flags at 10. Flags of 0xF7 mean a
    // table of 3 * 256 = 768 bytes, so blocks start at 781.
    qsizetype i = 13 + tableSize(at(10));
    while (i >= 0 && at(i) != 0x3B) {
        if (at(i) == 0x21 && at(i + 1) == 0xF9 && at(i + 2) == 4) {
            // The delay is stored low byte first: 0x2C 0x01 gives 44 + 256 = 300.
            delays.push_back(at(i + 4) | at(i + 5) << 8);
            i = skipBlocks(i + 2);
        } else if (at(i) == 0x21) {
            i = skipBlocks(i + 2);
        } else if (at(i) == 0x2C) {
            i = skipBlocks(i + 10 + tableSize(at(i + 9)) + 1);  // after the descriptor, table and code size
        } else {
            return {};
        }
    }
    // A negative position means sub-blocks ran off the end, so delays gathered until then are
    // dropped.
    return i < 0 ? std::vector<int>{} : delays;
}
