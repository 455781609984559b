/*
 * Loads the lessons that BuiltInLessonFiles finds and checks their names, length and languages,
 * stopping at the first one that does not load.
 */
#include "LessonFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The lessons that come with the program: found beside the executable, each loading cleanly,
// of a length a class can follow, and every word in both of the program's languages.
TEST(BuiltInLessons, AreFoundAndLoadWithEveryTextInEnglishAndGerman)
{
    const QStringList files = BuiltInLessonFiles();
    const QStringList names{"01-braun-tube.veloran", "02-colour-tube.veloran", "03-lcd-pixel.veloran",
                            "04-plasma-cell.veloran"};
    // Has to stop the test on a mismatch, because the loop below uses the positions of names to
    // index files. The order of the files counts too.
    ASSERT_EQ(files.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(QFileInfo(files[i]).fileName(), names[i]);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.endsWith(QLatin1String(".veloran")));
        const LessonLoad load = LoadLessonFile(file);
        // An empty error means the lesson loaded; without that its steps would say nothing.
        ASSERT_EQ(load.error.toStdString(), "");
        const Lesson &lesson = load.lesson;
        EXPECT_GE(lesson.steps.size(), 5u);
        EXPECT_LE(lesson.steps.size(), 10u);
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("en")).isEmpty());
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("de")).isEmpty());
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const LessonStep &step = lesson.steps[i];
            for (const char *language : {"en", "de"}) {
                EXPECT_FALSE(step.title.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
                EXPECT_FALSE(step.text.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
            }
            // With the two title checks above this means exactly English and German: a title in a
            // third language fails, while a step's text may have more.
            EXPECT_EQ(step.title.byLanguage.size(), 2) << "step " << i + 1;
        }
    }
}
