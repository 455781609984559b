#include "LessonFile.h"

#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// A student alone learns from the feedback, so every answer has it, and an answer is a button
// that must fit on a projector.
void ExpectQuestionInEnglishAndGerman(const Question &question, int stepNumber)
{
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE("step " + std::to_string(stepNumber) + ' ' + language);
        const QLatin1String code(language);
        EXPECT_FALSE(question.text.byLanguage.value(code).isEmpty());
        for (size_t a = 0; a < question.answers.size(); ++a) {
            const Answer &answer = question.answers[a];
            const QString text = answer.text.byLanguage.value(code);
            EXPECT_FALSE(text.isEmpty()) << "answer " << a + 1;
            EXPECT_LE(text.size(), 60) << "answer " << a + 1 << ": " << text.toStdString();
            EXPECT_FALSE(answer.feedback.byLanguage.value(code).isEmpty()) << "feedback of answer " << a + 1;
        }
    }
    EXPECT_EQ(question.text.byLanguage.size(), 2);
}

} // namespace

// The lessons that come with the program: found beside the executable, each loading cleanly,
// of a length a class can follow, asking questions, and every word in both of the program's languages.
TEST(BuiltInLessons, AreFoundAndLoadWithEveryTextInEnglishAndGerman)
{
    const QStringList files = BuiltInLessonFiles();
    const QStringList names{"01-braun-tube.veloran", "02-colour-tube.veloran", "03-lcd-pixel.veloran",
                            "04-plasma-cell.veloran"};
    ASSERT_EQ(files.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(QFileInfo(files[i]).fileName(), names[i]);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.endsWith(QLatin1String(".veloran")));
        const LessonLoad load = LoadLessonFile(file);
        ASSERT_EQ(load.error.toStdString(), "");
        const Lesson &lesson = load.lesson;
        EXPECT_GE(lesson.steps.size(), 5u);
        EXPECT_LE(lesson.steps.size(), 13u);
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("en")).isEmpty());
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("de")).isEmpty());
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const LessonStep &step = lesson.steps[i];
            for (const char *language : {"en", "de"}) {
                EXPECT_FALSE(step.title.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
                EXPECT_FALSE(step.text.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
            }
            EXPECT_EQ(step.title.byLanguage.size(), 2) << "step " << i + 1;
            if (step.question)
                ExpectQuestionInEnglishAndGerman(*step.question, static_cast<int>(i) + 1);
        }
        EXPECT_TRUE(std::any_of(lesson.steps.begin(), lesson.steps.end(),
                                [](const LessonStep &step) { return step.question.has_value(); }))
            << "a built-in lesson asks at least one question";
    }
}
