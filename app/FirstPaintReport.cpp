#include "FirstPaintReport.h"

#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <chrono>
#include <ctime>
#include <cstdio>

void ReportFirstPaintWhenAsked(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("VELORAN_REPORT_FIRST_PAINT"))
        return;
    AfterFirstPaint(window, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // The processor time of all threads so far, for machines too busy for a fair clock.
        const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        std::printf("%lld %.6f\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), processorSeconds);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
