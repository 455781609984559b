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
    if (count() == 0)
        for (MeasuringSetup &setup : m_setups())
            addWidget(new MeasuringPanel(std::move(setup), this));
    MeasuringPanel *panel = Panel(index);
    setCurrentWidget(panel);
    panel->SetColourScheme(colours);
    panel->SetNow(std::move(now), whyNoPoint);
}

MeasuringPanel *MeasuringPanels::Panel(int index) const
{
    return qobject_cast<MeasuringPanel *>(widget(index));
}
