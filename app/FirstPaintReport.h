#pragma once

class QWidget;

// For the start-up benchmark: when VELORAN_REPORT_FIRST_PAINT is set, the program prints the
// monotonic clock in nanoseconds once the window has been drawn for the first time, and quits.
// Needs nothing but Qt, so a bare Qt program can report the same moment.
void ReportFirstPaintWhenAsked(QWidget &window);
