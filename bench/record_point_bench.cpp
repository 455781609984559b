// How long a recorded point takes to appear in the plot: from "Record point" to the measuring
// panel painted again with its table and plot, with tables of growing length, at the panel's
// size on a page and twice that. Run under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/record_point_bench
//
// Prints the median of 21 recordings per case, in milliseconds.
#include "Median.h"
#include "MeasuringPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

MeasuringSetup DeflectionSetup()
{
    const std::vector<Quantity> columns{{"U_A", "V", 0}, {"U_y", "V", 1}, {"y", "mm", 2}};
    XAxisChoice plateVoltage{ColumnQuantity(columns, 1, {0, 100}),
                             [](double x, const MeasuredRow &now) { return 700 * x / now[0]; }};
    return {columns, {plateVoltage}, ColumnQuantity(columns, 2, {-40, 40})};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    std::printf("%8s %12s %10s\n", "points", "size", "ms");
    for (const QSize size : {QSize(360, 640), QSize(720, 1280)}) {
        for (const int points : {0, 10, 100, 1000}) {
            MeasuringPanel panel(DeflectionSetup(), nullptr);
            panel.resize(size);
            panel.show();
            for (int point = 0; point < points; ++point) {
                panel.SetNow({2000, point % 100 * 1.0, point % 100 * 0.35});
                panel.RecordPoint();
            }
            panel.repaint();
            QApplication::processEvents();
            std::vector<double> times;
            for (int run = 0; run < 21; ++run) {
                panel.SetNow({2000, run * 4.0, run * 1.4});
                QApplication::processEvents();
                QElapsedTimer timer;
                timer.start();
                panel.RecordPoint();
                panel.repaint();
                times.push_back(timer.nsecsElapsed() / 1e6);
                panel.UndoLastPoint();
            }
            std::printf("%8d %5dx%-6d %10.2f\n", points, size.width(), size.height(), Median(times));
        }
    }
    return 0;
}
