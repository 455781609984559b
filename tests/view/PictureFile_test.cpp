/*
 * Writes generated pictures into temporary folders, then judges WritePictureFile by what is on
 * disk as well as by its answer, an empty string for success or else a message. For failures, a
 * limit on file size plays the full disk, and the folder is compared with its state before the
 * write. The last test covers the proposed names and touches no file.
 */
#include "FileSizeLimit.h"
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixed seed gives the same pixels on each run. Noise hardly compresses, so a PNG of it stays
// near its raw size, which the size limits below rely on.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    return image;
}

// A file that cannot be opened reads as empty, so a target that has vanished fails the comparison
// with its old text.
QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PictureFile, WritesPngOrJpegByTheNameAndThePngKeepsEveryPixel)
{
    QTemporaryDir folder;
    const QImage picture = Noise(64, 48);
    struct Case {
        const char *name;
        const char *format;
    };
    // The suffix counts in either case, and an unknown or absent one means PNG under the name as
    // given: d.bmp holds a PNG.
    for (const Case &c : {Case{"a.png", "png"}, Case{"b.JPG", "jpeg"}, Case{"c.jpeg", "jpeg"}, Case{"d.bmp", "png"},
                          Case{"no-suffix", "png"}}) {
        const QString path = folder.filePath(QLatin1String(c.name));
        ASSERT_EQ(WritePictureFile(picture, path), QString()) << c.name;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        // JPEG loses detail, so only PNGs are compared pixel by pixel. The conversion is needed
        // because images in different formats do not compare equal.
        if (QByteArray(c.format) == "png")
            EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), picture) << c.name;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
}

TEST(PictureFile, AFailedWriteLeavesTheTargetAsItWasAndNothingBesideIt)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("picture.png"));
    {
        // The block closes the file, so the old text is on disk before the first write is tried.
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the picture from last lesson");
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder")));

    struct Case {
        const char *what;
        QString fileName;
        QImage picture;
        rlim_t sizeLimit;  // 0: none
    };
    // The noise of 256 by 256 holds 196608 bytes of colour and overruns 4096 early. That of 16 by
    // 16 holds 768, which may pass 64 only when the buffer is flushed, so a late error must be
    // reported too.
    const Case cases[] = {
        {"disk full part way", target, Noise(256, 256), 4096},
        {"disk full, a picture small enough to wait in Qt's buffer", target, Noise(16, 16), 64},
        {"no picture", target, QImage(), 0},
        {"a folder as the name", folder.filePath(QStringLiteral("a folder")), Noise(8, 8), 0},
        {"a missing folder", folder.filePath(QStringLiteral("missing/picture.png")), Noise(8, 8), 0},
    };
    for (const Case &c : cases) {
        QString failure;
        if (c.sizeLimit) {
            FileSizeLimit limit(c.sizeLimit);
            failure = WritePictureFile(c.picture, c.fileName);
        } else {
            failure = WritePictureFile(c.picture, c.fileName);
        }
        EXPECT_FALSE(failure.isEmpty()) << c.what;
        EXPECT_EQ(Contents(target), QByteArray("the picture from last lesson")) << c.what;
        // Hidden entries are listed as well, so a temporary file left under a dotted name would
        // show.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("a folder"), QStringLiteral("picture.png")}))
            << c.what;
        EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("a folder"))).isEmpty()) << c.what;
    }
}

TEST(PictureFile, ProposedNamesCarryModelDateTimeAndMagnification)
{
    const QDateTime when(QDate(2026, 3, 9), QTime(8, 5, 7));
    // Each part of the time is padded to two digits, so 8:05:07 becomes 080507. Magnification 1
    // adds no ending.
    EXPECT_EQ(ProposedPictureName(DisplayKind::Tube, when, 1), QStringLiteral("veloran-tube-2026-03-09-080507.png"));
    EXPECT_EQ(ProposedPictureName(DisplayKind::Lcd, when, 2), QStringLiteral("veloran-lcd-2026-03-09-080507-2x.png"));
    EXPECT_EQ(ProposedPictureName(DisplayKind::Plasma, when, 4),
              QStringLiteral("veloran-plasma-2026-03-09-080507-4x.png"));
}
