/*
 * Creates the measuring panels on the first Show while visible, then brings the wanted one to the
 * front and passes it the current values. Axis choices made earlier wait in m_chosenX.
 */
#include "MeasuringPanels.h"

MeasuringPanels::MeasuringPanels(std::function<std::vector<MeasuringSetup>()> setups, QWidget *parent)
    : QStackedWidget(parent)
    , m_setups(std::move(setups))
{
}

void MeasuringPanels::Show(int index, MeasuredRow now, ColourScheme colours, const QString &whyNoPoint)
{
    // Made when first seen: a page never shown would lay them out into no room at all.
    if (!isVisible())
        return;
    // The list returned is a temporary used just here, so its setups can be moved out.
    if (count() == 0) {
        for (MeasuringSetup &setup : m_setups())
            addWidget(new MeasuringPanel(std::move(setup), this));
        for (const auto &[index, choice] : m_chosenX)
            Panel(index)->ChooseXAxis(choice);
        // From now on ChooseXAxis finds the panels and sets them directly.
        m_chosenX.clear();
    }
    MeasuringPanel *panel = Panel(index);
    setCurrentWidget(panel);
    panel->SetColourScheme(colours);
    panel->SetNow(std::move(now), whyNoPoint);
}

void MeasuringPanels::ChooseXAxis(int index, int choice)
{
    if (MeasuringPanel *panel = Panel(index))
        panel->ChooseXAxis(choice);
    else
        m_chosenX[index] = choice;
}

MeasuringPanel *MeasuringPanels::Panel(int index) const
{
    // An index without a panel gives null, by which ChooseXAxis tells that it must wait.
    return qobject_cast<MeasuringPanel *>(widget(index));
}
