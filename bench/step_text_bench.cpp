// How long the main window takes to show a lesson step's text at the worst a file may hold, as
// the program does it: the real window at its first size, the step changed by the lesson
// controller, the bar fitted (its text shrinking towards the smallest size) and painted; then the
// window dragged wider and narrower, and taller and shorter, with the text showing. Run under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/step_text_bench          # every text
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/step_text_bench Arabic   # texts whose name matches
//
// Prints, per text, the median of five step changes onto it and the median and the slowest of
// one drag's resizes, in milliseconds, and the size the text was shown at.
#include "LessonBar.h"
#include "LessonController.h"
#include "LessonLimits.h"
#include "Median.h"
#include "SettingsForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// So many characters of the pattern, repeated; never more than the limit.
QString Repeated(const QString &pattern, int characters = MostTextCharacters)
{
    QString text;
    while (text.size() + pattern.size() <= characters)
        text += pattern;
    return text;
}

struct Text {
    const char *name;
    QString markdown;
};

// The costliest texts found for each way of making one: an unbroken word (its layout grows with
// the square of its length), one letter under all the marks a line can hold, scripts shaped
// letter by letter, a table's rows, and paragraphs of as many emphases as a paragraph may hold,
// which Qt's Markdown reader is slow to read.
std::vector<Text> WorstTexts()
{
    const QString tableHead = QStringLiteral("|a|\n|-|\n");
    return {
        {"words", Repeated(QStringLiteral("electron "))},
        {"one word", Repeated(QStringLiteral("w"))},
        {"combining marks", QStringLiteral("a") + Repeated(QStringLiteral("\u0301"), MostTextCharacters - 1)},
        {"Arabic", Repeated(QStringLiteral("\u0628\u062a\u062b\u062c\u062d\u062e"))},
        {"Devanagari", Repeated(QStringLiteral("\u0915\u094d\u0937\u093f"))},
        {"Markdown table", tableHead + Repeated(QStringLiteral("|x|\n"), MostTextCharacters - tableHead.size())},
        {"emphasis", Repeated(QStringLiteral("*a* ").repeated(MostMarksPerParagraph / 2) + QStringLiteral("\n\n"))},
    };
}

// A lesson of a short step and the text's step, on the same model, neither moving the camera.
QByteArray LessonWith(const QString &markdown)
{
    const auto step = [](const QString &text) {
        return QJsonObject{{"title", "Step"}, {"text", text}, {"model", "tube"}, {"seconds", 0}};
    };
    const QJsonObject lesson{{"format", "veloran-lesson"}, {"version", 1}, {"title", "Bench"},
                             {"steps", QJsonArray{step(QStringLiteral("Short")), step(markdown)}}};
    return QJsonDocument(lesson).toJson();
}

// Until the events the change posted (the bar's new height among them) are handled and the bar
// is painted.
double TimeMs(const std::function<void()> &change, LessonBar &bar)
{
    QElapsedTimer timer;
    timer.start();
    change();
    QApplication::processEvents();
    bar.repaint();
    return timer.nsecsElapsed() / 1e6;
}

// The window resized, and the events it brings handled until the bar has its new width.
double ResizeMs(TSettingsForm &form, LessonBar &bar, QSize size)
{
    const int barWidth = bar.width() + size.width() - form.width();
    QElapsedTimer timer;
    timer.start();
    form.resize(size);
    while (bar.width() != barWidth && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    bar.repaint();
    return timer.nsecsElapsed() / 1e6;
}

// Wider by steps and back, then taller and back: a corner dragged, then an edge.
std::vector<QSize> Drag(QSize from)
{
    std::vector<QSize> sizes;
    for (int step = 1; step <= 6; ++step)
        sizes.push_back(from + QSize(40 * step, 0));
    for (int step = 5; step >= 0; --step)
        sizes.push_back(from + QSize(40 * step, 0));
    for (int step = 1; step <= 6; ++step)
        sizes.push_back(from + QSize(0, 40 * step));
    for (int step = 5; step >= 0; --step)
        sizes.push_back(from + QSize(0, 40 * step));
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TSettingsForm form;
    TextureEnvironment textures;
    textures.dataFolder = QCoreApplication::applicationDirPath().toStdString() + "/data/";
    form.SetTextureEnvironment(textures);
    form.show();
    QApplication::processEvents();
    LessonController &lessons = form.Lessons();
    LessonDialogs dialogs = DefaultLessonDialogs(&form);
    dialogs.refuse = [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); };
    lessons.SetDialogs(dialogs);
    LessonBar &bar = *lessons.Bar();
    const QSize firstSize = form.size();
    QTemporaryDir folder;

    std::printf("window %dx%d\n", firstSize.width(), firstSize.height());
    std::printf("%-16s %10s %12s %12s %8s\n", "text", "step ms", "resize ms", "worst ms", "points");
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Text &text : WorstTexts()) {
        if (!QString::fromLatin1(text.name).contains(only))
            continue;
        const QString path = folder.filePath(QStringLiteral("bench.veloran"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(LessonWith(text.markdown)) < 0)
            return 1;
        file.close();
        if (!lessons.OpenLessonFile(path)) {
            std::fprintf(stderr, "%s: the lesson was refused\n", text.name);
            return 1;
        }
        QApplication::processEvents();
        std::vector<double> steps;
        for (int run = 0; run < 5; ++run) {
            lessons.Back();
            QApplication::processEvents();
            bar.repaint();
            steps.push_back(TimeMs([&lessons] { lessons.Next(); }, bar));
        }
        std::vector<double> resizes;
        for (QSize size : Drag(firstSize))
            resizes.push_back(ResizeMs(form, bar, size));
        std::printf("%-16s %10.1f %12.1f %12.1f %8.1f\n", text.name, Median(steps), Median(resizes),
                    *std::max_element(resizes.begin(), resizes.end()), bar.TextPointSize());
        std::fflush(stdout);
        lessons.CloseLesson();
    }
    return 0;
}
