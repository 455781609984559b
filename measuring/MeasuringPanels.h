#pragma once

#include "MeasuringPanel.h"

#include <QStackedWidget>
#include <functional>
#include <map>
#include <vector>

// A model's measuring panels, one for each experiment it offers, of which the one chosen shows.
// Each keeps its own table.
class MeasuringPanels : public QStackedWidget {
public:
    MeasuringPanels(std::function<std::vector<MeasuringSetup>()> setups, QWidget *parent);

    // The values now for the experiment at index, which shows; none: nothing to record, for
    // the reason given.
    void Show(int index, MeasuredRow now, ColourScheme colours, const QString &whyNoPoint = QString());

    // The x axis the panel at index plots against, now or once it is made.
    void ChooseXAxis(int index, int choice);

    // None until the page has shown.
    MeasuringPanel *Panel(int index) const;

private:
    std::function<std::vector<MeasuringSetup>()> m_setups;
    std::map<int, int> m_chosenX;  // by panel index, until the panels are made
};
