#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// One line of a measuring page: what it shows, and the same with its unit in words, as
// assistive technology speaks it ("7.5 millimetres").
struct Readout {
    QString shown;
    QString spoken;
};

// A quantity's unit, shown as a symbol and spoken as a word: both are translated texts of the
// context "MeasurePage" with %1 for the number.
struct Unit {
    double scale;  // from the SI value to the unit
    int decimals;
    const char *symbol;
    const char *word;
};

inline constexpr Unit Volts{1, 0, QT_TRANSLATE_NOOP("MeasurePage", "%1 V"), QT_TRANSLATE_NOOP("MeasurePage", "%1 volts")};

// "Name: number unit", the number in the locale's form; a value that rounds to zero shows no
// minus sign. The name is shown as given.
Readout ReadoutLine(const QLocale &locale, const QString &name, double value, const Unit &unit);

// The program's language's numbers, without thousands separators.
QLocale ShownLocale();
