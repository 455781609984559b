/*
 * Records short clips with WriteVideo, decodes them and checks pictures, timing and the files left
 * in the folder. TestFrame draws a picture from its size and number alone, so the same call gives
 * the input of a recording and the expectation afterwards. WriteVideo asks one callback for frames
 * and reports progress to another, which stops it by returning false; an exception from the first
 * becomes a failed outcome with a reason. Tests that record work in a temporary folder of their
 * own, so whatever lies there beside the target was left by the recording.
 */
#include "DecodedVideo.h"
#include "VideoFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <set>
#include <string>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// A picture with what the models have: black, thin bright lines, saturated red, green and blue,
// and something that moves from frame to frame.
QImage TestFrame(QSize size, int number)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(10, 10, 30, 30, QColor(255, 0, 0));
    painter.fillRect(50, 10, 30, 30, QColor(0, 255, 0));
    painter.fillRect(90, 10, 30, 30, QColor(0, 0, 255));
    painter.setPen(QPen(Qt::white, 2));
    // Moves 3 pixels a frame, more than the pen's width of 2, so its upright lines do not overlap
    // those of the next frame: x is 20 in frame 5 and 23 in frame 6.
    painter.drawRect(5 + number * 3, 60, 40, 40);
    painter.fillRect(size.width() - 8, 0, 8, size.height(), QColor(200, 200, 40));  // reaches the odd edge
    return image;
}

// What each codec may change in these pictures: about twice what it was measured to change
// (docs/video.md). The saturated squares' edges on black are where 4:2:0 colour shows.
struct Tolerance {
    double meanChannel;
    double farShare;
};

struct FormatCase {
    VideoFormat format;
    const char *codec;
    const char *pixelFormat;  // of the decoded stream; empty: whatever the decoder gives
    Tolerance tolerance;
};

const FormatCase FormatCases[] = {
    {VideoFormat::Mp4, "h264", "yuv420p", {2.0, 0.04}},   // measured 0.92 and 0.0187
    {VideoFormat::WebM, "vp9", "yuv420p", {2.0, 0.04}},   // measured 0.77 and 0.0192
    {VideoFormat::Gif, "gif", "", {0.01, 0}},             // fewer than 256 colours: exact
};

QImage Cropped(const QImage &decoded, QSize size)
{
    // An odd side is padded at the right or bottom, so the source picture is the top left part.
    return decoded.copy(QRect(QPoint(0, 0), size));
}

} // namespace

TEST(VideoFile, FormatComesFromTheExtension)
{
    // The last extension of the file name decides, in upper or lower case: the folder dir.gif does
    // not matter, a.mp4.part ends in part, and mp4 without a dot has no extension.
    const struct {
        const char *name;
        std::optional<VideoFormat> format;
    } cases[] = {
        {"a.mp4", VideoFormat::Mp4}, {"A.MP4", VideoFormat::Mp4}, {"dir.gif/a.webm", VideoFormat::WebM},
        {"a.gif", VideoFormat::Gif}, {"a.avi", std::nullopt},     {"a.png", std::nullopt},
        {"mp4", std::nullopt},       {"a.mp4.part", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VideoFormatFor(QString::fromLatin1(c.name)), c.format) << c.name;
}

TEST(VideoFile, OddSidesGrowByOnePixelWhereTheColourIsHalved)
{
    // An odd side grows by one and an even one such as 384 stays; a GIF keeps both as they are.
    EXPECT_EQ(EncodedSize(VideoFormat::Mp4, QSize(385, 263)), QSize(386, 264));
    EXPECT_EQ(EncodedSize(VideoFormat::WebM, QSize(384, 263)), QSize(384, 264));
    EXPECT_EQ(EncodedSize(VideoFormat::Gif, QSize(385, 263)), QSize(385, 263));
    EXPECT_TRUE(VideoSizeProblem(VideoFormat::Mp4, QSize(3840, 2160)).isEmpty());
    // A width of 4096 is not enough to pass: the height counts too, as 2304 is accepted with it
    // and 4096 is not.
    EXPECT_TRUE(VideoSizeProblem(VideoFormat::Mp4, QSize(4096, 2304)).isEmpty());
    EXPECT_FALSE(VideoSizeProblem(VideoFormat::Mp4, QSize(4097, 100)).isEmpty());
    EXPECT_FALSE(VideoSizeProblem(VideoFormat::Mp4, QSize(4096, 4096)).isEmpty());
    EXPECT_TRUE(VideoSizeProblem(VideoFormat::WebM, QSize(7680, 4320)).isEmpty());
    EXPECT_FALSE(VideoSizeProblem(VideoFormat::Gif, QSize(5000, 10)).isEmpty());
}

TEST(VideoFile, EachFormatDecodesBackToItsFramesAndPictures)
{
    QTemporaryDir folder;
    // Becomes 162 x 122 in MP4 and WebM, so the padding is tested as well.
    const QSize size(161, 121);  // odd both ways
    const int frames = 12;
    for (const FormatCase &c : FormatCases) {
        VideoJob job;
        job.format = c.format;
        job.fileName = folder.filePath(QStringLiteral("clip.") + QLatin1String(VideoSuffix(c.format)));
        job.size = size;
        // A rate that a GIF can hold too: 10 hundredths of a second a frame.
        job.fps = 10;
        job.frames = frames;
        int lastDone = 0;
        int lastTotal = 0;
        const VideoOutcome outcome = WriteVideo(job, [size](int n) { return TestFrame(size, n); },
                                                [&](int done, int total) {
                                                    // Progress must rise by exactly one each time and
                                                    // end at the total, which RecordingSteps has to give
                                                    // as well.
                                                    EXPECT_EQ(done, lastDone + 1);
                                                    lastDone = done;
                                                    lastTotal = total;
                                                    return true;
                                                });
        ASSERT_EQ(outcome.status, VideoOutcome::Status::Written) << outcome.reason.toStdString();
        EXPECT_EQ(lastDone, lastTotal);
        EXPECT_EQ(lastTotal, RecordingSteps(job));

        std::set<int> every;
        for (int n = 0; n < frames; ++n)
            every.insert(n);
        const DecodedVideo video = DecodeVideo(job.fileName, every);
        const std::string name = c.codec;
        EXPECT_TRUE(video.error.isEmpty()) << name << ": " << video.error.toStdString();
        EXPECT_EQ(video.codec, QLatin1String(c.codec));
        if (*c.pixelFormat)
            EXPECT_EQ(video.pixelFormat, QLatin1String(c.pixelFormat)) << name;
        EXPECT_EQ(video.size, EncodedSize(c.format, size)) << name;
        EXPECT_EQ(video.frames, frames) << name;
        // Every frame is the source's picture of its number, in order: none dropped, doubled or
        // swapped on the way to the encoder.
        ASSERT_EQ(video.kept.size(), std::size_t(frames)) << name;
        for (const auto &[number, decoded] : video.kept) {
            const QImage picture = Cropped(decoded, size);
            const PictureDifference difference = ComparePictures(picture, TestFrame(size, number));
            EXPECT_LE(difference.meanChannel, c.tolerance.meanChannel) << name << " frame " << number;
            EXPECT_LE(difference.farShare, c.tolerance.farShare) << name << " frame " << number;
            // A frame must be closer to its own source than to the ones beside it. The tolerance
            // alone could let a shift by one frame pass, as just the thin outline moves.
            for (int neighbour : {number - 1, number + 1})
                if (neighbour >= 0 && neighbour < frames)
                    EXPECT_LT(difference.meanChannel,
                              ComparePictures(picture, TestFrame(size, neighbour)).meanChannel)
                        << name << " frame " << number << " looks like frame " << neighbour;
        }
        // The padding repeats the picture's edge instead of adding a black or green seam.
        if (video.size != size) {
            // The right edge is the strip with green 200, so a black seam would be off by 200
            // where 12 is allowed. Column 161 is compared with 160, and row 121 with 120.
            const int right = size.width() - 1;
            const int bottom = size.height() - 1;
            EXPECT_NEAR(qGreen(video.first.pixel(right + 1, 40)), qGreen(video.first.pixel(right, 40)), 12) << name;
            EXPECT_NEAR(qGreen(video.first.pixel(right, bottom + 1)), qGreen(video.first.pixel(right, bottom)), 12)
                << name;
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << name << ": only the video is left, no temporary file";
        // Lets the next format's count start from an empty folder.
        QFile::remove(job.fileName);
    }
}

TEST(VideoFile, CancelledOrFailedLeavesNoFileAndTheTargetAsItWas)
{
    QTemporaryDir folder;
    const QSize size(64, 48);
    for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::WebM, VideoFormat::Gif}) {
        const QString target = folder.filePath(QStringLiteral("old.") + QLatin1String(VideoSuffix(format)));
        {
            // The inner scope closes the file, so the text is written out before the recording
            // starts.
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the teacher's earlier video");
        }
        VideoJob job{target, format, size, 25, 20};
        // Otherwise the job would be refused because the target exists, and neither the cancelling
        // nor the failures would be reached.
        job.replaceExisting = true;
        const VideoOutcome cancelled =
            WriteVideo(job, [size](int n) { return TestFrame(size, n); }, [](int done, int) { return done < 5; });
        EXPECT_EQ(cancelled.status, VideoOutcome::Status::Cancelled);
        EXPECT_TRUE(cancelled.reason.contains(QLatin1String("cancelled")));

        const VideoOutcome failed = WriteVideo(
            job,
            [size](int n) {
                // Frames have been handed over by now, so the failure comes in the middle of a
                // recording. The exception's text must turn up in the reason.
                if (n == 7)
                    throw std::runtime_error("the model could not be drawn");
                return TestFrame(size, n);
            },
            {});
        EXPECT_EQ(failed.status, VideoOutcome::Status::Failed);
        EXPECT_TRUE(failed.reason.contains(QLatin1String("could not be drawn"))) << failed.reason.toStdString();

        const VideoOutcome wrongSize = WriteVideo(job, [](int) { return TestFrame(QSize(10, 10), 0); }, {});
        EXPECT_EQ(wrongSize.status, VideoOutcome::Status::Failed);

        // The three attempts had the same target, so one look at the end answers for them.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the teacher's earlier video"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        old.remove();
    }
}

TEST(VideoFile, RefusesWhatItCannotWriteWithAReason)
{
    QTemporaryDir folder;
    // An ordinary file where a folder is needed: nothing can be created below it, whatever rights
    // the user has.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QSize size(64, 48);
    const struct {
        QString fileName;
        QSize size;
        const char *reason;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing/a.mp4")), size, "cannot write in"},
        {folder.filePath(QStringLiteral("plain/a.gif")), size, "cannot write in"},
        {folder.path(), size, "is a folder"},
        {folder.filePath(QStringLiteral("huge.mp4")), QSize(5000, 100), "up to 4096"},
    };
    for (const auto &c : cases) {
        // The folder's own path has no video extension; MP4 stands in, so that the job fails for
        // its path and not for want of a format.
        VideoJob job{c.fileName, VideoFormatFor(c.fileName).value_or(VideoFormat::Mp4), c.size, 25, 3};
        const VideoOutcome outcome = WriteVideo(job, [&c](int n) { return TestFrame(c.size, n); }, {});
        EXPECT_EQ(outcome.status, VideoOutcome::Status::Failed) << c.fileName.toStdString();
        EXPECT_TRUE(outcome.reason.contains(QLatin1String(c.reason))) << outcome.reason.toStdString();
    }
    // Folders are listed too, so creating "missing" on the way would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plain")});
}

// A GIF frame lasts whole hundredths of a second, and viewers show 0 or 1 hundredth as 10.
TEST(VideoFile, AGifTakesOnlyRatesWhoseFramesLastWholeHundredthsItPlays)
{
    // The divisors of 100 that leave a frame at least 2 hundredths. 100 itself would leave 1, and
    // 30 gives 3.33, no whole number.
    EXPECT_EQ(FrameRates(VideoFormat::Gif), (std::vector<int>{1, 2, 4, 5, 10, 20, 25, 50}));
    EXPECT_EQ(FrameRatesText(VideoFormat::Gif), QStringLiteral("1, 2, 4, 5, 10, 20, 25 or 50"));
    for (VideoFormat format : {VideoFormat::Mp4, VideoFormat::WebM}) {
        EXPECT_EQ(FrameRates(format).size(), 60u);
        EXPECT_EQ(FrameRatesText(format), QStringLiteral("1 to 60"));
    }
    for (int fps : {0, 3, 12, 30, 60, 100})
        EXPECT_FALSE(FrameRateFits(VideoFormat::Gif, fps)) << fps;
    EXPECT_TRUE(FrameRateFits(VideoFormat::Mp4, 30));

    QTemporaryDir folder;
    const QSize size(40, 30);
    VideoJob job{folder.filePath(QStringLiteral("clip.gif")), VideoFormat::Gif, size, 25, 6};
    // The delay is 100 / fps hundredths, the same for all six frames: 25 gives 4, 50 gives 2 and 4
    // gives 25.
    for (const auto &[fps, delay] : {std::pair{25, 4}, std::pair{50, 2}, std::pair{4, 25}}) {
        job.fps = fps;
        const VideoOutcome outcome = WriteVideo(job, [size](int n) { return TestFrame(size, n); }, {});
        ASSERT_EQ(outcome.status, VideoOutcome::Status::Written) << outcome.reason.toStdString();
        EXPECT_EQ(GifDelays(job.fileName), std::vector<int>(6, delay)) << fps;
        QFile::remove(job.fileName);
    }
    // A rate that does not fit is refused, not rounded, and the reason names those that do.
    job.fps = 30;
    const VideoOutcome refused = WriteVideo(job, [size](int n) { return TestFrame(size, n); }, {});
    EXPECT_EQ(refused.status, VideoOutcome::Status::Failed);
    EXPECT_TRUE(refused.reason.contains(QLatin1String("1, 2, 4, 5, 10, 20, 25 or 50"))) << refused.reason.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// As a picture or a lesson, a video is made as any new file: the user's umask says who may read it.
TEST(VideoFile, AVideosModeFollowsTheUmask)
{
    QTemporaryDir folder;
    const QSize size(32, 24);
    // The umask belongs to the whole process, so the value found here is put back at the end.
    const mode_t before = umask(022);
    // A new file asks for 0666 and the mask takes bits away: 022 leaves 0644, and 077 leaves 0600.
    for (const auto &[mask, mode] : {std::pair{mode_t(022), 0644}, std::pair{mode_t(077), 0600}}) {
        umask(mask);
        VideoJob job{folder.filePath(QStringLiteral("mode-%1.mp4").arg(mode, 0, 8)), VideoFormat::Mp4, size, 25, 2};
        const VideoOutcome outcome = WriteVideo(job, [size](int n) { return TestFrame(size, n); }, {});
        ASSERT_EQ(outcome.status, VideoOutcome::Status::Written) << outcome.reason.toStdString();
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(job.fileName).constData(), &status), 0);
        // st_mode also holds the file's type; 0777 keeps the permission bits alone.
        EXPECT_EQ(status.st_mode & 0777, mode_t(mode)) << "umask " << std::oct << mask;
    }
    umask(before);
}

// Only a job told so replaces a file; one that appears while the video records is left alone.
TEST(VideoFile, ReplacesAFileOnlyWhenToldTo)
{
    QTemporaryDir folder;
    const QSize size(32, 24);
    const QString target = folder.filePath(QStringLiteral("lesson.webm"));
    const auto writeOld = [&target](const QByteArray &content) {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(content);
    };
    // Empty if the file cannot be opened, which matches none of the expected texts.
    const auto content = [&target] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto frame = [size](int n) { return TestFrame(size, n); };
    VideoJob job{target, VideoFormat::WebM, size, 25, 4};

    writeOld("yesterday's video");
    const VideoOutcome there = WriteVideo(job, frame, {});
    EXPECT_EQ(there.status, VideoOutcome::Status::Failed);
    EXPECT_TRUE(there.reason.contains(QLatin1String("already exists"))) << there.reason.toStdString();
    EXPECT_EQ(content(), QByteArray("yesterday's video"));

    QFile::remove(target);
    // The target is gone when this starts, so the recording gets under way, and the file turns up
    // at the third of four frames. The job must notice it before putting its own result there.
    const VideoOutcome appeared = WriteVideo(
        job,
        [&](int n) {
            if (n == 2 && !QFileInfo::exists(target))
                writeOld("saved meanwhile");
            return frame(n);
        },
        {});
    EXPECT_EQ(appeared.status, VideoOutcome::Status::Failed);
    EXPECT_TRUE(appeared.reason.contains(QLatin1String("already exists"))) << appeared.reason.toStdString();
    EXPECT_EQ(content(), QByteArray("saved meanwhile"));

    job.replaceExisting = true;
    const VideoOutcome replaced = WriteVideo(job, frame, {});
    ASSERT_EQ(replaced.status, VideoOutcome::Status::Written) << replaced.reason.toStdString();
    // Four decoded frames show that the video has taken the place of the text.
    EXPECT_EQ(DecodeVideo(target).frames, 4);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson.webm")});
}

namespace {

// The process's resident memory in bytes: now, or at most since the peak was last forgotten.
qint64 ResidentBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    // A line looks like "VmRSS:   2048 kB". rfind at position 0 tests how it begins, and field
    // includes the colon. stoll skips the blanks and stops before the unit: 2048 * 1024 =
    // 2,097,152.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size())) * 1024;
    ADD_FAILURE() << "no " << field;
    return 0;
}

void ForgetPeakResident()
{
    // On this write Linux sets the peak, VmHWM, back to the present size. The stream is a
    // temporary, so it is flushed and closed when the statement ends.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

// A GIF's palette is made from every frame, and each is counted in as it comes: memory stays that
// of a few frames however many the video has.
TEST(VideoFile, AGifsPaletteHoldsNoFrameBack)
{
    QTemporaryDir folder;
    const QSize size(1024, 768);
    const int frames = 300;  // 900 MiB, were all of them held
    // Drawn once, before the first measurement. Copies of a QImage share their pixels, so handing
    // it over 300 times costs the test itself no further picture.
    const QImage picture = TestFrame(size, 0);
    const VideoJob job{folder.filePath(QStringLiteral("many.gif")), VideoFormat::Gif, size, 25, frames};
    ForgetPeakResident();
    // The peak afterwards less the size now gives what the recording added, even if it was freed
    // again.
    const qint64 before = ResidentBytes("VmRSS:");
    const VideoOutcome outcome = WriteVideo(job, [&picture](int) { return picture; }, {});
    ASSERT_EQ(outcome.status, VideoOutcome::Status::Written) << outcome.reason.toStdString();
    // A frame takes 1024 * 768 * 4 bytes, 3 MiB, so 150 MiB is room for 50 of the 300 frames.
    qint64 allowed = 150LL << 20;
#ifdef __SANITIZE_ADDRESS__
    allowed += 256LL << 20;  // AddressSanitizer keeps this much freed memory from use again
#endif
    EXPECT_LT(ResidentBytes("VmHWM:") - before, allowed);
}
