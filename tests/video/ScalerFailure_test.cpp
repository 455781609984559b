// The colour conversion failing, as it may for a format or a size the scaler cannot take: this
// executable's own sws_setColorspaceDetails and sws_scale stand in front of FFmpeg's and fail
// when told to.
#include "VideoFile.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <QDir>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

enum class Failing { None, Colourspace, ScaleError, ScaleShort };
Failing failing = Failing::None;

template <typename Function>
Function *Real(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int sws_setColorspaceDetails(SwsContext *c, const int inv_table[4], int srcRange, const int table[4],
                                        int dstRange, int brightness, int contrast, int saturation)
{
    if (failing == Failing::Colourspace)
        return -1;
    // Looked up once, on the first call that is let through.
    static auto *real = Real<decltype(sws_setColorspaceDetails)>("sws_setColorspaceDetails");
    return real(c, inv_table, srcRange, table, dstRange, brightness, contrast, saturation);
}

extern "C" int sws_scale(SwsContext *c, const uint8_t *const srcSlice[], const int srcStride[], int srcSliceY,
                         int srcSliceH, uint8_t *const dst[], const int dstStride[])
{
    if (failing == Failing::ScaleError)
        return AVERROR(EINVAL);
    static auto *real = Real<decltype(sws_scale)>("sws_scale");
    const int rows = real(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
    // The rows are converted in full but half are reported: 12 for 24. The caller has to compare
    // the count, as no error code tells it.
    return failing == Failing::ScaleShort ? rows / 2 : rows;
}

TEST(ScalerFailure, FailsTheRecordingWithAReasonAndLeavesNoFile)
{
    QTemporaryDir folder;
    const QSize size(32, 24);
    for (const Failing way : {Failing::Colourspace, Failing::ScaleError, Failing::ScaleShort}) {
        for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::WebM}) {
            const VideoJob job{folder.filePath(QStringLiteral("clip.") + QLatin1String(VideoSuffix(format))), format,
                               size, 25, 3};
            failing = way;
            const VideoOutcome outcome = WriteVideo(
                job,
                [size](int) {
                    QImage picture(size, QImage::Format_RGB32);
                    picture.fill(Qt::red);
                    return picture;
                },
                {});
            // Cleared before the checks, so the failure is confined to this one recording.
            failing = Failing::None;
            const std::string what = VideoSuffix(format) + std::string(" ") + std::to_string(int(way));
            EXPECT_EQ(outcome.status, VideoOutcome::Status::Failed) << what;
            // The fragment fits both "convert" and "conversion".
            EXPECT_TRUE(outcome.reason.contains(QLatin1String("conver"))) << what << ": " << outcome.reason.toStdString();
            // Hidden entries count too, so a temporary file left behind would fail this.
            EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) << what;
        }
    }
}
