/*
 * Builds the tube's measuring page and keeps its readouts and recorded points current.
 * ShowMeasures fetches the options through the callback given at build time, measures the beam
 * once and passes that result to both displays. It runs from the refresh and after a change of
 * language, so it relies on nothing left from an earlier call.
 */
#include "MeasurePage.h"

#include "BeamMeasures.h"
#include "MeasureReadouts.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "TubeMeasuring.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

void MeasurePage::BuildMeasurePage(QWidget *page, PanelTranslations &texts, std::function<TubeOptions()> readOptions)
{
    m_readOptions = std::move(readOptions);
    QVBoxLayout *layout = ScrollingPageColumn(page);
    QWidget *box = layout->parentWidget();

    GraticuleCheck = Named("GraticuleCheck", texts.Captioned(new QCheckBox(box), QT_TR_NOOP("Millimetre Graticule")));
    layout->addWidget(GraticuleCheck);
    m_readouts.emplace(layout);
    m_tubeText = AddParagraph(layout);
    MeasuringArea = AddMeasuringArea(layout, "MeasuringArea");
    RecordedPoints = new TubeMeasuring(MeasuringArea);
    MeasuringArea->layout()->addWidget(RecordedPoints);

    // Comes after the readouts, the text and the recorded points are made, because the callback
    // writes to all three.
    texts.KeepTranslated([this] {
        const QString tube = MeasuredTubeText(ShownLocale());
        ShowText(m_tubeText, tube, tube);
        ShowMeasures();
    });
    RefreshWhileShown(page, [this] { ShowMeasures(); });
}

void MeasurePage::ShowMeasures()
{
    const TubeOptions options = m_readOptions();
    const BeamMeasures measures = MeasureBeam(options);
    RecordedPoints->Show(measures, options.colours);
    m_readouts->Show(MeasureReadouts(measures, ShownLocale()));
}

// Sets the graticule field and leaves the others as they are, so several pages can fill one
// options object in turn.
void MeasurePage::ReadMeasureOptions(TubeOptions &options) const
{
    options.graticule = GraticuleCheck->isChecked();
}
