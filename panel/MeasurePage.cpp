#include "MeasurePage.h"

#include "BeamMeasures.h"
#include "MeasureReadouts.h"
#include "PanelTranslations.h"
#include "Placement.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

void MeasurePage::BuildMeasurePage(QWidget *page, PanelTranslations &texts, std::function<TubeOptions()> readOptions)
{
    m_column = std::make_unique<MeasureColumn>(
        page, [readOptions] { return MeasureReadouts(MeasureBeam(readOptions()), ShownLocale()); });
    QWidget *box = m_column->Layout()->parentWidget();
    GraticuleCheck = Named("GraticuleCheck", texts.Captioned(new QCheckBox(box), QT_TR_NOOP("Millimetre Graticule")));
    m_column->Layout()->addWidget(GraticuleCheck);
    m_column->AddReadouts();
    QLabel *tubeText = m_column->AddText();
    MeasuringArea = m_column->AddMeasuringArea("MeasuringArea");

    texts.KeepTranslated([this, tubeText] {
        const QString tube = MeasuredTubeText(ShownLocale());
        ShowText(tubeText, tube, tube);
        m_column->ShowReadouts();
    });
}

void MeasurePage::ReadMeasureOptions(TubeOptions &options) const
{
    options.graticule = GraticuleCheck->isChecked();
}
