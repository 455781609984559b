#include "VideoFile.h"

#include "FramePipeline.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// Thrown by Steps and not derived from std::exception, so that WriteVideo can tell a cancelled
// recording from a failed one.
struct Cancelled {};

// Adds FFmpeg's own text for the error code; the message ends up as the reason the user sees.
[[noreturn]] void Fail(const std::string &what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    throw std::runtime_error(what + ": " + text);
}

// FFmpeg reports errors as negative codes; zero and positive results pass.
void Check(int code, const char *what)
{
    if (code < 0)
        Fail(what, code);
}

// FFmpeg's free functions for frames, packets, codecs and graphs take the address of the pointer
// in order to null it. Here they null only the deleter's own copy, which is enough because
// unique_ptr has let go of it.
struct FrameFree {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct CodecFree {
    void operator()(AVCodecContext *codec) const { avcodec_free_context(&codec); }
};
struct GraphFree {
    void operator()(AVFilterGraph *graph) const { avfilter_graph_free(&graph); }
};
struct ScalerFree {
    void operator()(SwsContext *scaler) const { sws_freeContext(scaler); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Graph = std::unique_ptr<AVFilterGraph, GraphFree>;
using Scaler = std::unique_ptr<SwsContext, ScalerFree>;

// The width, height and format must be set before the buffer is requested, since its size follows
// from them. Alignment 0 lets FFmpeg choose, so a row may take more bytes than its pixels need:
// step by linesize, not by width.
Frame NewFrame(int width, int height, AVPixelFormat format)
{
    Frame frame(av_frame_alloc());
    if (!frame)
        throw std::runtime_error("not enough memory for a frame");
    frame->width = width;
    frame->height = height;
    frame->format = format;
    Check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
    return frame;
}

// QImage's RGB32 is one native 32-bit word a pixel, which is what FFmpeg calls RGB32 too.
constexpr AVPixelFormat PictureFormat = AV_PIX_FMT_RGB32;

// The picture in a frame of the encoded size; an extra column or row repeats the last one, so
// the padding carries no edge a codec would have to spend bits on.
Frame PaddedFrame(const QImage &picture, QSize encoded, int number)
{
    // Gives every picture four bytes a pixel, whatever format the source drew in; the copying
    // below counts on it.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Frame frame = NewFrame(encoded.width(), encoded.height(), PictureFormat);
    Check(av_frame_make_writable(frame.get()), "frame buffer");
    const int rowBytes = rgb.width() * 4;
    // With a 101 x 51 picture and an encoded size of 102 x 52, row 51 reads row 50 again, and in
    // each row the four bytes at 400 are copied once more to 404.
    for (int y = 0; y < encoded.height(); ++y) {
        const uchar *from = rgb.constScanLine(std::min(y, rgb.height() - 1));
        auto *to = frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0];
        std::memcpy(to, from, rowBytes);
        for (int x = rgb.width(); x < encoded.width(); ++x)
            std::memcpy(to + x * 4, from + rowBytes - 4, 4);
    }
    // Counted in the time base of 1/fps: at 25 frames a second, frame 50 is shown at 2 s.
    frame->pts = number;
    return frame;
}

// The output file: written under a temporary name in the target's folder, renamed at the end.
class Muxer {
public:
    Muxer(const VideoJob &job, const QString &temporaryName)
    {
        // In the order of VideoFormat, whose value is the index. The container has to be named,
        // because the temporary name ends in .part and its extension would tell FFmpeg nothing.
        static const char *const MuxerNames[] = {"mp4", "webm", "gif"};
        const QByteArray name = QFile::encodeName(temporaryName);
        Check(avformat_alloc_output_context2(&m_context, nullptr, MuxerNames[int(job.format)], name.constData()),
              "output");
    }
    // The file is still open here when an exception came between Start and the end of Finish;
    // avformat_free_context would not close it.
    ~Muxer()
    {
        if (m_context->pb)
            avio_closep(&m_context->pb);
        avformat_free_context(m_context);
    }
    Muxer(const Muxer &) = delete;
    Muxer &operator=(const Muxer &) = delete;

    AVFormatContext *Context() const { return m_context; }

    // The header describes the streams, so the Encoder must have added its stream before this.
    // FFmpeg takes the options it knows out of the dictionary and leaves the rest for the caller
    // to free.
    void Start(AVDictionary **options)
    {
        Check(avio_open(&m_context->pb, m_context->url, AVIO_FLAG_WRITE), "cannot open the file");
        Check(avformat_write_header(m_context, options), "cannot start the file");
    }

    // Call it after the encoder has been drained, as no packet may follow the trailer. Closing is
    // checked as well, because buffered bytes may reach the disk only then.
    void Finish()
    {
        Check(av_write_trailer(m_context), "cannot finish the file");
        Check(avio_closep(&m_context->pb), "cannot close the file");
    }

private:
    AVFormatContext *m_context = nullptr;
};

// One video stream: the codec and where its packets go.
class Encoder {
public:
    // Everything the codec is to know is set before avcodec_open2; the stream's parameters are
    // copied afterwards, because opening fills in some of them, such as the codec's global
    // headers.
    Encoder(Muxer &muxer, const VideoJob &job, QSize encoded) : m_muxer(muxer), m_packet(av_packet_alloc())
    {
        // Also indexed by VideoFormat, so a new format needs an entry here, in the Muxer's names
        // and in the same place in the enum.
        static const char *const CodecNames[] = {"libx264", "libvpx-vp9", "gif"};
        const AVCodec *codec = avcodec_find_encoder_by_name(CodecNames[int(job.format)]);
        if (!codec)
            throw std::runtime_error(std::string("FFmpeg has no encoder ") + CodecNames[int(job.format)]);
        AVFormatContext *format = muxer.Context();
        m_stream = avformat_new_stream(format, nullptr);
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_stream || !m_codec || !m_packet)
            throw std::runtime_error("not enough memory for the encoder");
        AVCodecContext *c = m_codec.get();
        c->width = encoded.width();
        c->height = encoded.height();
        c->time_base = AVRational{1, job.fps};
        c->framerate = AVRational{job.fps, 1};
        c->sample_aspect_ratio = AVRational{1, 1};
        c->thread_count = 0;  // as many as the machine has
        AVDictionary *codecOptions = nullptr;
        // The pixel format must match what the caller feeds in: palette indices from paletteuse
        // for a GIF, the scaler's YUV 4:2:0 for the others.
        if (job.format == VideoFormat::Gif) {
            c->pix_fmt = AV_PIX_FMT_PAL8;
        } else {
            c->pix_fmt = AV_PIX_FMT_YUV420P;
            // Said in the file, so that players turn it back into the same colours.
            c->colorspace = AVCOL_SPC_BT709;
            c->color_primaries = AVCOL_PRI_BT709;
            c->color_trc = AVCOL_TRC_BT709;
            c->color_range = AVCOL_RANGE_MPEG;
            // At 25 frames a second a key frame comes after 50 frames at the latest.
            c->gop_size = 2 * job.fps;  // a slide program can jump to any second
        }
        if (job.format == VideoFormat::Mp4) {
            // Thin bright outlines on black: flat areas and hard edges, what x264's animation
            // tuning is for; a quality a projector cannot tell from the picture.
            av_dict_set(&codecOptions, "preset", "fast", 0);
            av_dict_set(&codecOptions, "tune", "animation", 0);
            av_dict_set(&codecOptions, "crf", "18", 0);
            av_dict_set(&codecOptions, "profile", "high", 0);
        } else if (job.format == VideoFormat::WebM) {
            // With a bit rate above 0, libvpx would take crf only as a bound on the quality within
            // that rate.
            c->bit_rate = 0;  // constant quality
            av_dict_set(&codecOptions, "crf", "28", 0);
            av_dict_set(&codecOptions, "deadline", "good", 0);
            av_dict_set(&codecOptions, "cpu-used", "4", 0);
            av_dict_set(&codecOptions, "row-mt", "1", 0);
        }
        // Such containers keep the codec's headers once for the whole file instead of in the key
        // frames; the encoder must know before it is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        const int opened = avcodec_open2(c, codec, &codecOptions);
        // Freed before the result is checked, so that a failed start does not leak the options.
        av_dict_free(&codecOptions);
        Check(opened, "cannot start the encoder");
        Check(avcodec_parameters_from_context(m_stream->codecpar, c), "encoder parameters");
        // Only a wish: writing the header may put another time base in its place, which is why
        // Encode rescales every packet.
        m_stream->time_base = c->time_base;
        m_stream->avg_frame_rate = c->framerate;
    }

    AVCodecContext *Context() const { return m_codec.get(); }

    // A frame, or null to drain what the codec still holds.
    void Encode(const AVFrame *frame)
    {
        // A codec may hold frames back and then give several packets at once, so one frame in can
        // mean none or many out. Emptying it after each frame keeps it ready to accept the next.
        // After null it ends with AVERROR_EOF and takes no more frames.
        Check(avcodec_send_frame(m_codec.get(), frame), "cannot encode a frame");
        for (;;) {
            const int received = avcodec_receive_packet(m_codec.get(), m_packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return;
            Check(received, "cannot encode a frame");
            // From frame numbers to the container's units: in a stream counting milliseconds,
            // frame 3 at 25 frames a second becomes 120.
            av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // Takes over the packet's data and leaves m_packet blank for the next round.
            Check(av_interleaved_write_frame(m_muxer.Context(), m_packet.get()), "cannot write");
        }
    }

private:
    Muxer &m_muxer;
    // Owned by the Muxer's context, so the Muxer must outlive the Encoder.
    AVStream *m_stream = nullptr;
    Codec m_codec;
    Packet m_packet;
};

// The filter belongs to the graph and is freed with it; the returned pointer is not to be freed.
AVFilterContext *AddFilter(AVFilterGraph *graph, const char *filter, const char *name, const std::string &arguments)
{
    AVFilterContext *context = nullptr;
    Check(avfilter_graph_create_filter(&context, avfilter_get_by_name(filter), name,
                                       arguments.empty() ? nullptr : arguments.c_str(), nullptr, graph),
          std::string("filter ").append(filter).c_str());
    return context;
}

// Describes the frames a buffer source will be given, as in video_size=640x480 with
// time_base=1/25. The frames must really have that size and format, and with this time base their
// pts stay frame numbers.
std::string BufferArguments(QSize size, AVPixelFormat format, int fps)
{
    return "video_size=" + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
           ":pix_fmt=" + std::to_string(int(format)) + ":time_base=1/" + std::to_string(fps) +
           ":pixel_aspect=1/1";
}

// Takes frames out of a sink until it has none ready; each goes to use.
template <typename Use>
void Drain(AVFilterContext *sink, Use &&use)
{
    for (;;) {
        // A new frame each round, so that use may keep what it is given, as MakePalette does.
        Frame out(av_frame_alloc());
        if (!out)
            throw std::runtime_error("not enough memory for a frame");
        const int got = av_buffersink_get_frame(sink, out.get());
        // Neither is a failure: the filter wants more input first, or it has ended.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        Check(got, "filter output");
        use(std::move(out));
    }
}

class Steps {
public:
    Steps(const RecordingProgress &progress, int total) : m_progress(progress), m_total(total) {}
    // Counts before it reports, so a GIF of 50 frames runs from 1 to 100 of 100. The total is
    // reached before the codec is drained and the file finished. Without a progress function
    // nothing can cancel.
    void Done()
    {
        ++m_done;
        if (m_progress && !m_progress(m_done, m_total))
            throw Cancelled{};
    }

private:
    const RecordingProgress &m_progress;
    int m_total;
    int m_done = 0;
};

// Buffer sizes and filter arguments all come from job.size, so a picture of another size must stop
// here. A null image, being 0 x 0, is refused too.
QImage FrameOf(const FrameSource &source, const VideoJob &job, int number)
{
    QImage picture = source(number);
    if (picture.size() != job.size)
        throw std::runtime_error("frame " + std::to_string(number) + " has the wrong size");
    return picture;
}

void EncodeYuv(const VideoJob &job, const FrameSource &source, Encoder &encoder, QSize encoded, Steps &steps)
{
    Scaler scaler(sws_getContext(encoded.width(), encoded.height(), PictureFormat, encoded.width(), encoded.height(),
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!scaler)
        throw std::runtime_error("no colour conversion to YUV 4:2:0");
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Full-range RGB in, limited-range BT.709 out, as the stream says.
    if (sws_setColorspaceDetails(scaler.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16) < 0)
        throw std::runtime_error("no colour conversion to BT.709");
    Frame yuv = NewFrame(encoded.width(), encoded.height(), AV_PIX_FMT_YUV420P);
    FramePipeline pipeline([&](const QImage &picture, int number) {
        const Frame rgb = PaddedFrame(picture, encoded, number);
        Check(av_frame_make_writable(yuv.get()), "frame buffer");
        // It answers the rows it wrote, or a negative error.
        const int rows =
            sws_scale(scaler.get(), rgb->data, rgb->linesize, 0, encoded.height(), yuv->data, yuv->linesize);
        if (rows < 0)
            Fail("cannot convert frame " + std::to_string(number) + " to YUV 4:2:0", rows);
        if (rows != encoded.height())
            throw std::runtime_error("cannot convert frame " + std::to_string(number) + " to YUV 4:2:0");
        yuv->pts = number;
        encoder.Encode(yuv.get());
    });
    for (int number = 0; number < job.frames; ++number) {
        pipeline.Push(FrameOf(source, job, number), number);
        steps.Done();
    }
    pipeline.Finish();
}

// First pass: one palette of the colours of all frames.
Frame MakePalette(const VideoJob &job, const FrameSource &source, Steps &steps)
{
    Graph graph(avfilter_graph_alloc());
    if (!graph)
        throw std::runtime_error("not enough memory for the palette");
    AVFilterContext *in = AddFilter(graph.get(), "buffer", "in", BufferArguments(job.size, PictureFormat, job.fps));
    // No colour kept free for transparency: the pictures are opaque and want all 256.
    AVFilterContext *palettegen = AddFilter(graph.get(), "palettegen", "palettegen", "reserve_transparent=0");
    AVFilterContext *out = AddFilter(graph.get(), "buffersink", "out", "");
    Check(avfilter_link(in, 0, palettegen, 0), "palette graph");
    Check(avfilter_link(palettegen, 0, out, 0), "palette graph");
    Check(avfilter_graph_config(graph.get(), nullptr), "palette graph");
    FramePipeline pipeline([&](const QImage &picture, int number) {
        Frame frame = PaddedFrame(picture, job.size, number);
        // Counted into the palette now: a frame merely added would wait in the graph, and all of
        // them together until the end.
        Check(av_buffersrc_add_frame_flags(in, frame.get(), AV_BUFFERSRC_FLAG_PUSH), "palette");
    });
    for (int number = 0; number < job.frames; ++number) {
        pipeline.Push(FrameOf(source, job, number), number);
        steps.Done();
    }
    pipeline.Finish();
    Check(av_buffersrc_add_frame(in, nullptr), "palette");
    Frame palette;
    Drain(out, [&palette](Frame frame) { palette = std::move(frame); });
    if (!palette)
        throw std::runtime_error("no palette came out");
    return palette;
}

// Second pass: every frame in the palette's colours, dithered where it has to be.
void EncodeGif(const VideoJob &job, const FrameSource &source, Encoder &encoder, Steps &steps)
{
    const Frame palette = MakePalette(job, source, steps);
    Graph graph(avfilter_graph_alloc());
    if (!graph)
        throw std::runtime_error("not enough memory for the palette");
    AVFilterContext *in = AddFilter(graph.get(), "buffer", "in", BufferArguments(job.size, PictureFormat, job.fps));
    AVFilterContext *colours = AddFilter(
        graph.get(), "buffer", "palette",
        BufferArguments(QSize(palette->width, palette->height), AVPixelFormat(palette->format), job.fps));
    // Ordered dithering only within what changed: steadier and smaller than error diffusion,
    // whose noise crawls over the whole frame.
    AVFilterContext *paletteuse =
        AddFilter(graph.get(), "paletteuse", "paletteuse", "dither=bayer:bayer_scale=3:diff_mode=rectangle");
    AVFilterContext *out = AddFilter(graph.get(), "buffersink", "out", "");
    Check(avfilter_link(in, 0, paletteuse, 0), "palette graph");
    Check(avfilter_link(colours, 0, paletteuse, 1), "palette graph");
    Check(avfilter_link(paletteuse, 0, out, 0), "palette graph");
    Check(avfilter_graph_config(graph.get(), nullptr), "palette graph");
    // The one palette serves every frame.
    Check(av_buffersrc_add_frame_flags(colours, palette.get(), AV_BUFFERSRC_FLAG_KEEP_REF), "palette");
    Check(av_buffersrc_add_frame(colours, nullptr), "palette");
    const auto encode = [&encoder](Frame frame) { encoder.Encode(frame.get()); };
    FramePipeline pipeline([&](const QImage &picture, int number) {
        Frame frame = PaddedFrame(picture, job.size, number);
        Check(av_buffersrc_add_frame(in, frame.get()), "palette");
        Drain(out, encode);
    });
    for (int number = 0; number < job.frames; ++number) {
        pipeline.Push(FrameOf(source, job, number), number);
        steps.Done();
    }
    pipeline.Finish();
    Check(av_buffersrc_add_frame(in, nullptr), "palette");
    Drain(out, encode);
}

QString AlreadyThere(const QString &target)
{
    return QStringLiteral("%1 already exists and is left as it is").arg(QDir::toNativeSeparators(target));
}

// Makes something under a new hidden name beside the target, `.NAME-XXXXXX.part`, through make,
// which answers 0 or why not (an errno). Answers the name, or empty and the reason in error.
QByteArray AtHiddenName(const QFileInfo &target, const std::function<int(const QByteArray &name)> &make, int &error)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        QString unique;
        for (int i = 0; i < 6; ++i)
            unique += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
        const QByteArray name = QFile::encodeName(
            target.absoluteDir().filePath(QStringLiteral(".%1-%2.part").arg(target.fileName(), unique)));
        error = make(name);
        if (error == 0)
            return name;
    }
    return {};
}

// The video while it grows, in the target's folder, made as any new file is (so the user's umask
// applies). Where the file system can, it has no name until it becomes the target, so that not
// even a killed recording leaves anything behind; elsewhere it has a hidden name, removed unless
// it became the target.
class PartialFile {
public:
    explicit PartialFile(const QFileInfo &target)
    {
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        m_unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_unnamed >= 0) {
            // FFmpeg opens it again by this name, which a system without /proc lacks.
            m_name = QStringLiteral("/proc/self/fd/%1").arg(m_unnamed);
            if (::access(QFile::encodeName(m_name).constData(), F_OK) == 0)
                return;
            ::close(m_unnamed);
            m_unnamed = -1;
        }
        int error = 0;
        m_hidden = AtHiddenName(
            target,
            [](const QByteArray &name) {
                const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (file < 0)
                    return errno;
                ::close(file);
                return 0;
            },
            error);
        if (m_hidden.isEmpty())
            m_error = QString::fromLocal8Bit(std::strerror(error));
        m_name = QFile::decodeName(m_hidden);
    }
    ~PartialFile()
    {
        if (!m_hidden.isEmpty())
            ::unlink(m_hidden.constData());
        if (m_unnamed >= 0)
            ::close(m_unnamed);
    }
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    bool IsOpen() const { return m_unnamed >= 0 || !m_hidden.isEmpty(); }
    const QString &Error() const { return m_error; }
    // Where FFmpeg writes it.
    const QString &Name() const { return m_name; }

    // Gives it the target's name; unless told to replace, never over a file that is there. Empty,
    // or why not.
    QString BecomeTarget(const QFileInfo &target, bool replace)
    {
        const QByteArray to = QFile::encodeName(target.absoluteFilePath());
        if (m_unnamed >= 0) {
            // A link never replaces: a file to be replaced is renamed over from a hidden name.
            const QByteArray unnamed = QFile::encodeName(m_name);
            const auto link = [&unnamed](const QByteArray &name) {
                return ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
                           ? 0
                           : errno;
            };
            int error = link(to);
            if (error == 0)
                return {};
            if (error != EEXIST || !replace)
                return Why(target, error);
            m_hidden = AtHiddenName(target, link, error);
            if (m_hidden.isEmpty())
                return Why(target, error);
        }
        int renamed = ::renameat2(AT_FDCWD, m_hidden.constData(), AT_FDCWD, to.constData(),
                                  replace ? 0u : unsigned(RENAME_NOREPLACE));
        // A file system (or kernel) that cannot refuse to replace: the nearest check there is.
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS) && !replace) {
            if (QFileInfo::exists(target.absoluteFilePath()) || QFileInfo(target.absoluteFilePath()).isSymLink())
                errno = EEXIST;
            else
                renamed = ::rename(m_hidden.constData(), to.constData());
        }
        if (renamed != 0)
            return Why(target, errno);
        m_hidden.clear();
        return {};
    }

private:
    static QString Why(const QFileInfo &target, int error)
    {
        return error == EEXIST ? AlreadyThere(target.absoluteFilePath()) : QString::fromLocal8Bit(std::strerror(error));
    }

    int m_unnamed = -1;   // the file without a name, or -1
    QByteArray m_hidden;  // its hidden name while it has one
    QString m_name;
    QString m_error;
};

} // namespace

bool VideoRecordingAvailable()
{
    return true;
}

VideoOutcome WriteVideo(const VideoJob &job, const FrameSource &source, const RecordingProgress &progress)
{
    VideoOutcome outcome;
    const QFileInfo target(job.fileName);
    if (target.isDir()) {
        outcome.reason = QStringLiteral("%1 is a folder.").arg(job.fileName);
        return outcome;
    }
    if (job.frames < 1 || job.fps < 1 || job.size.isEmpty()) {
        outcome.reason = QStringLiteral("a video needs at least one frame of at least one pixel");
        return outcome;
    }
    if (const QString problem = VideoSizeProblem(job.format, job.size); !problem.isEmpty()) {
        outcome.reason = problem;
        return outcome;
    }
    if (!FrameRateFits(job.format, job.fps)) {
        outcome.reason = QStringLiteral("a .%1 video plays at %2 frames a second, not %3")
                             .arg(QLatin1String(VideoSuffix(job.format)), FrameRatesText(job.format))
                             .arg(job.fps);
        return outcome;
    }
    if (!job.replaceExisting && (target.exists() || target.isSymLink())) {
        outcome.reason = AlreadyThere(job.fileName);
        return outcome;
    }
    PartialFile partial(target);
    if (!partial.IsOpen()) {
        outcome.reason = QStringLiteral("cannot write in %1: %2")
                             .arg(QDir::toNativeSeparators(target.absolutePath()), partial.Error());
        return outcome;
    }
    av_log_set_level(AV_LOG_ERROR);
    try {
        Steps steps(progress, RecordingSteps(job));
        const QSize encoded = EncodedSize(job.format, job.size);
        Muxer muxer(job, partial.Name());
        Encoder encoder(muxer, job, encoded);
        AVDictionary *muxerOptions = nullptr;
        if (job.format == VideoFormat::Mp4)
            av_dict_set(&muxerOptions, "movflags", "+faststart", 0);  // plays while it loads
        muxer.Start(&muxerOptions);
        av_dict_free(&muxerOptions);
        if (job.format == VideoFormat::Gif)
            EncodeGif(job, source, encoder, steps);
        else
            EncodeYuv(job, source, encoder, encoded, steps);
        encoder.Encode(nullptr);
        muxer.Finish();
    } catch (const Cancelled &) {
        outcome.status = VideoOutcome::Status::Cancelled;
        outcome.reason = QStringLiteral("The recording was cancelled; no file was written.");
        return outcome;
    } catch (const std::exception &error) {
        outcome.reason = QString::fromLocal8Bit(error.what());
        return outcome;
    }
    if (const QString failure = partial.BecomeTarget(target, job.replaceExisting);
        !failure.isEmpty()) {
        outcome.reason = failure;
        return outcome;
    }
    outcome.status = VideoOutcome::Status::Written;
    return outcome;
}
