#pragma once

class QWidget;

// For the start-up benchmark: when VELORAN_REPORT_FIRST_PAINT is set, the program prints the
// monotonic clock in nanoseconds and the processor seconds it has used once the window has been
// drawn for the first time, and quits.
// Called once the window is built, it reports before the work the window put off until its first
// paint. Needs nothing but Qt, so a bare Qt program can report the same moment.
void ReportFirstPaintWhenAsked(QWidget &window);
