#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <functional>
#include <QString>
#include <vector>

class QLabel;
class QVBoxLayout;
class QWidget;

// One line of a measuring page: what it shows, and the same with its unit in words, as
// assistive technology speaks it ("7.5 millimetres").
struct Readout {
    QString shown;
    QString spoken;
};

// A quantity's unit, shown as a symbol and spoken as a word: both texts take the number as %1
// and are translated in the context the line is made in.
struct Unit {
    double scale;  // from the SI value to the unit
    int decimals;
    const char *symbol;
    const char *word;
};

// The tube's and the LCD's volts, whose texts are of the context "MeasurePage".
inline constexpr Unit Volts{1, 0, QT_TRANSLATE_NOOP("MeasurePage", "%1 V"), QT_TRANSLATE_NOOP("MeasurePage", "%1 volts")};

// "Name: number unit", the number in the locale's form; a number that rounds to zero is written
// without a sign.
Readout UnitLine(const char *context, const QLocale &locale, const char *quantity, double value, const Unit &unit);
// The same with a name shown as given: one already translated, or a formula.
Readout UnitLine(const char *context, const QLocale &locale, const QString &name, double value, const Unit &unit);

// Numbers as the program's language writes them, without group separators.
QLocale ShownLocale();

// A label's text and accessible name; unchanged texts are left alone (no relayout, no event).
void ShowText(QLabel *label, const QString &shown, const QString &spoken);

// The readouts of a page, one plain-text label each, made as the lines come, reached with Tab
// so that a screen reader's user can step through the values. Labels for lines the page shows no
// longer (the LCD's subpixel hidden) are emptied and hidden. The readouts take their place at
// the page column's end.
class ReadoutColumn {
public:
    explicit ReadoutColumn(QVBoxLayout *pageColumn);
    void Show(const std::vector<Readout> &lines);

private:
    QVBoxLayout *m_column;
    std::vector<QLabel *> m_labels;
};

// A page whose contents scroll: the column its widgets go in, top to bottom.
QVBoxLayout *ScrollingPageColumn(QWidget *page);

// A paragraph of plain text that wraps, at the column's end.
QLabel *AddParagraph(QVBoxLayout *column);
// The room at the column's end, named for lessons and tests, that takes what height is left:
// for a page's recorded points, their table and plot.
QWidget *AddMeasuringArea(QVBoxLayout *column, const char *name);

// Runs refresh every tenth of a second while the page shows: often enough to follow a dragged
// track or a running model by eye.
void RefreshWhileShown(QWidget *page, std::function<void()> refresh);
