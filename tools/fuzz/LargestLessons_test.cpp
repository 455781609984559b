// The loader's invariants, which the fuzzer checks on inputs of at most 64 KiB, on the largest
// files the lesson limits allow and on files just past them.
#include "LargestLessons.h"
#include "LessonLimits.h"
#include "LessonLoaderInvariant.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LargestLessons, EachLoadsOrIsRefusedWithAShortMessageAndKeepsTheLoadersPromises)
{
    QTemporaryDir folder;
    for (const LargestLesson &largest : LargestLessons()) {
        SCOPED_TRACE(largest.name.toStdString());
        EXPECT_GE(largest.bytes.size(), MostLessonBytes);
        EXPECT_EQ(BrokenLessonLoaderInvariant(largest.bytes), "");

        // As the program opens it, from a file.
        const QString fileName = largest.name + QStringLiteral(".veloran");
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(largest.bytes), largest.bytes.size());
        file.close();
        const LessonLoad load = LoadLessonFile(file.fileName());
        EXPECT_EQ(load.error.isEmpty(), largest.loads) << load.error.left(300).toStdString();
        if (largest.loads) {
            EXPECT_EQ(load.lesson, ParseLesson(largest.bytes, fileName).lesson);
        } else {
            EXPECT_TRUE(load.error.startsWith(fileName + QStringLiteral(": ")) ||
                        load.error.startsWith(fileName + QStringLiteral(", step ")))
                << load.error.left(300).toStdString();
            // Quoting the file where it names the fault, never pages of it.
            EXPECT_LT(load.error.size(), 500) << load.error.left(300).toStdString();
        }
    }
}

} // namespace
