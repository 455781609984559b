// How long a lesson step's text takes to show in the lesson bar, from the new text to the bar
// painted at its new height: texts of growing length, as words and as one unbroken word (whose
// layout costs time growing with the square of its length), up to the longest a file may hold.
// Run under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/step_text_bench
//
// Prints the median of five showings per text, in milliseconds.
#include "LessonBar.h"
#include "LessonLimits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double MedianShowMs(LessonBar &bar, const QString &text)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        bar.ShowStep(0, 1, QStringLiteral("T"), QString());
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        bar.ShowStep(0, 1, QStringLiteral("T"), text);
        bar.resize(bar.width(), bar.heightForWidth(bar.width()));
        bar.repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    LessonBar bar;
    bar.resize(1000, 200);
    bar.show();
    QApplication::processEvents();
    std::printf("%10s %14s %14s\n", "characters", "words ms", "one word ms");
    for (int characters : {1000, 5000, 10000, MostTextCharacters}) {
        QString words;
        while (words.size() < characters)
            words += QStringLiteral("electron ");
        words.truncate(characters);
        std::printf("%10d %14.1f %14.1f\n", characters, MedianShowMs(bar, words),
                    MedianShowMs(bar, QString(characters, QLatin1Char('w'))));
    }
    return 0;
}
