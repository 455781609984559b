#include "FileSizeLimit.h"
#include "SavedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Qt holds up to 16 KiB before it writes anything, so a small file meets a full disk only when it
// is closed; a large one meets it part way through writing.
TEST(SavedFile, ADiskThatCannotHoldTheFileLeavesTheOldOneAndSaysWhy)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("lesson.veloran"));
    const QByteArray old = "the lesson as it was saved last week";
    struct Case {
        const char *what;
        qsizetype size;
        rlim_t room;
    };
    const Case cases[] = {
        {"a small file", 152, 64},
        {"a small file and no room at all", 152, 0},
        {"a large file", 200 * 1024, 48 * 1024},
    };
    for (const Case &c : cases) {
        {
            QFile existing(target);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
            existing.write(old);
        }
        QString reason;
        {
            FileSizeLimit full(c.room);
            reason = SaveFileAtomically(QByteArray(c.size, 'x'), target);
        }
        EXPECT_EQ(reason.toStdString(), qt_error_string(EFBIG).toStdString()) << c.what;
        EXPECT_EQ(Contents(target), old) << c.what;
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("lesson.veloran")}) << c.what;
    }

    // With room, both sizes are written whole.
    for (const Case &c : cases) {
        const QByteArray bytes(c.size, 'y');
        ASSERT_EQ(SaveFileAtomically(bytes, target), QString()) << c.what;
        EXPECT_EQ(Contents(target), bytes) << c.what;
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("lesson.veloran")}) << c.what;
    }
}
