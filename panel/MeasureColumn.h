#pragma once

#include "ReadoutLine.h"

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;
class QWidget;

// What a model's measuring page is made of: a column that scrolls, its readout lines, and room
// for a table of recorded points and a plot.
class MeasureColumn {
public:
    // Fills the page with the column; `lines` is asked for the readouts whenever they are shown.
    MeasureColumn(QWidget *page, std::function<std::vector<Readout>()> lines);

    // Where the page's own controls and texts go, in order from the top.
    QVBoxLayout *Layout() const { return m_layout; }
    // The readouts' place in the column.
    void AddReadouts();
    // Room for the recorded points' table and plot, below everything else.
    QWidget *AddMeasuringArea(const char *name);
    // A word-wrapped label of plain text.
    QLabel *AddText();

    // The lines now, and then often enough to follow a dragged track by eye while the page shows.
    void ShowReadouts();

private:
    QWidget *m_page;
    QWidget *m_box;
    QVBoxLayout *m_layout;
    QVBoxLayout *m_readoutColumn = nullptr;
    std::vector<QLabel *> m_readouts;  // made as the lines come
    std::function<std::vector<Readout>()> m_lines;
};

// Sets a label's text and what assistive technology hears of it; unchanged texts are left alone:
// no relayout, no accessibility event.
void ShowText(QLabel *label, const QString &shown, const QString &spoken);
