// How long the largest lesson files the limits allow take to open, as the program opens them
// (LoadLessonFile: the Lessons page, a dropped file, "veloran FILE" and --render-lesson), and, for
// those that load, to save again (LessonJson and the check that the file will open). No display
// needed:
//
//     build/lesson_load_bench [RUNS]
//
// Prints the median and the slowest of RUNS (7) runs per file, in milliseconds.
#include "LargestLessons.h"
#include "LessonFile.h"
#include "Median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Timing {
    double median = 0;
    double slowest = 0;
};

Timing Timed(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {Median(times), *std::max_element(times.begin(), times.end())};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    QTemporaryDir folder;
    std::printf("%-42s %8s %8s %10s %10s %10s %10s\n", "file", "bytes", "opens", "open ms", "slowest", "save ms",
                "slowest");
    for (const LargestLesson &largest : LargestLessons()) {
        const QString path = folder.filePath(largest.name + QStringLiteral(".veloran"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(largest.bytes) != largest.bytes.size())
            return 1;
        file.close();
        LessonLoad load;
        const Timing opening = Timed(runs, [&] { load = LoadLessonFile(path); });
        std::printf("%-42s %8lld %8s %10.1f %10.1f", qPrintable(largest.name), static_cast<long long>(largest.bytes.size()),
                    load.error.isEmpty() ? "yes" : "refused", opening.median, opening.slowest);
        if (load.error.isEmpty()) {
            const Timing saving = Timed(runs, [&] {
                const QByteArray bytes = LessonJson(load.lesson);
                if (!ParseLesson(bytes, largest.name).error.isEmpty())
                    std::abort();
            });
            std::printf(" %10.1f %10.1f", saving.median, saving.slowest);
        }
        std::printf("\n");
    }
    return 0;
}
