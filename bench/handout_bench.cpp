// How long a handout takes for the largest lessons a file may hold, and the longest stretch
// between two of its pieces (a step, a question's answers), which is what the program's Export
// Handout holds the screen for between two looks at its events; the last stretch is the PDF's end
// and the file's write. Each lesson is the most steps of its kind that fit in a lesson file (at
// most 500), its texts at their limits. Run under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/handout_bench [NAME]
//
// Prints one line a lesson; NAME runs only those whose name contains it.
#include "Handout.h"
#include "LessonFile.h"
#include "LessonLimits.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Shape {
    const char *name;
    int textCharacters;
    bool unbrokenText;
    bool question;
};

// Words of ordinary length, or one unbroken word, of exactly that many characters.
QString TextOf(int characters, bool unbroken, int seed)
{
    if (unbroken)
        return QString(characters, QLatin1Char('x'));
    static const QStringList words{"cathode", "electrons", "phosphor", "shadow", "mask", "pixel", "crystal",
                                   "polarizer", "plasma", "cell", "ultraviolet", "glows", "the", "a", "beam"};
    QString text;
    for (int i = seed; text.size() < characters; ++i)
        text += words[i % words.size()] + QLatin1Char(' ');
    text.truncate(characters);
    return text;
}

LocalText English(const QString &text)
{
    LocalText local;
    local.byLanguage.insert(QStringLiteral("en"), text);
    return local;
}

LessonStep StepOf(const Shape &shape, int index)
{
    LessonStep step;
    step.model = AllDisplayKinds[index % 3];
    step.title = English(TextOf(MostTitleCharacters, false, index));
    step.text = English(TextOf(shape.textCharacters, shape.unbrokenText, index));
    if (shape.question) {
        Question question;
        question.text = English(TextOf(MostQuestionCharacters, false, index + 1));
        for (int a = 0; a < MostAnswers; ++a)
            question.answers.push_back({English(TextOf(MostAnswerCharacters, false, index + a)), a == 0,
                                        English(TextOf(MostQuestionCharacters, false, index + a + 2))});
        step.question = question;
    }
    return step;
}

// As many steps as a lesson file holds.
Lesson LargestLesson(const Shape &shape)
{
    Lesson lesson;
    lesson.title = English(TextOf(MostTitleCharacters, false, 0));
    lesson.steps.push_back(StepOf(shape, 0));
    const qsizetype one = LessonJson(lesson).size();
    lesson.steps.push_back(StepOf(shape, 1));
    const qsizetype perStep = LessonJson(lesson).size() - one;
    const qsizetype count = std::min<qsizetype>(MostLessonSteps, 1 + (MostLessonBytes - one) / perStep);
    for (qsizetype i = 2; i < count; ++i)
        lesson.steps.push_back(StepOf(shape, int(i)));
    while (LessonJson(lesson).size() > MostLessonBytes)
        lesson.steps.pop_back();
    return lesson;
}

double MaxResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const Shape shapes[] = {
        {"500 steps, words filling the file", 0, false, false},
        {"questions and answers at their limits", 0, false, true},
        {"texts and questions at their limits", MostTextCharacters, false, true},
        {"texts at their limit, one unbroken word", MostTextCharacters, true, false},
    };
    std::printf("%-42s %6s %6s %9s %9s %9s %8s %8s\n", "lesson", "steps", "KiB", "total s", "longest s", "last s",
                "PDF MiB", "RSS MiB");
    QTemporaryDir folder;
    for (Shape shape : shapes) {
        if (!QString::fromLatin1(shape.name).contains(only))
            continue;
        if (shape.textCharacters == 0 && !shape.question) {
            // The steps' share of the file, spread over the most steps.
            shape.textCharacters = int(std::min<qsizetype>(MostTextCharacters, MostLessonBytes / MostLessonSteps - 600));
        }
        const Lesson lesson = LargestLesson(shape);
        const QByteArray json = LessonJson(lesson);
        if (const LessonLoad load = ParseLesson(json, QStringLiteral("bench.veloran")); !load.error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", shape.name, qPrintable(load.error));
            return 1;
        }
        const QString pdf = folder.filePath(QStringLiteral("handout.pdf"));
        QElapsedTimer total;
        QElapsedTimer stretch;
        double longest = 0;
        total.start();
        stretch.start();
        const QString error = WriteHandout(lesson, HandoutOptions{}, pdf, [&](int, int) {
            longest = std::max(longest, stretch.nsecsElapsed() / 1e9);
            stretch.start();
            return true;
        });
        const double last = stretch.nsecsElapsed() / 1e9;
        longest = std::max(longest, last);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", shape.name, qPrintable(error));
            return 1;
        }
        std::printf("%-42s %6zu %6.0f %9.2f %9.3f %9.3f %8.1f %8.0f\n", shape.name, lesson.steps.size(),
                    json.size() / 1024.0, total.nsecsElapsed() / 1e9, longest, last,
                    QFileInfo(pdf).size() / (1024.0 * 1024.0), MaxResidentMiB());
        std::fflush(stdout);
    }
    return 0;
}
