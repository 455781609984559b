#include "FirstPaintReport.h"

#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

void ReportFirstPaintWhenAsked(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("VELORAN_REPORT_FIRST_PAINT"))
        return;
    AfterFirstPaint(window, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
