#include "MeasurePage.h"

#include "BeamMeasures.h"
#include "Language.h"
#include "MeasureReadouts.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "TubeMeasuring.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Often enough to follow a dragged track or the automatic deflection by eye.
constexpr int RefreshIntervalMs = 100;

QLocale ShownLocale()
{
    QLocale locale(ProgramLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

void ShowText(QLabel *label, const QString &shown, const QString &spoken)
{
    // Unchanged texts are left alone: no relayout, no accessibility event.
    if (label->text() != shown)
        label->setText(shown);
    if (label->accessibleName() != spoken)
        label->setAccessibleName(spoken);
}

} // namespace

void MeasurePage::BuildMeasurePage(QWidget *page, PanelTranslations &texts, std::function<TubeOptions()> readOptions)
{
    m_readOptions = std::move(readOptions);
    m_page = page;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pageLayout->addWidget(scroll);
    auto *box = new QWidget;
    scroll->setWidget(box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(3, 6, 3, 3);

    GraticuleCheck = Named("GraticuleCheck", texts.Captioned(new QCheckBox(box), QT_TR_NOOP("Millimetre Graticule")));
    layout->addWidget(GraticuleCheck);
    m_readoutColumn = new QVBoxLayout;
    layout->addLayout(m_readoutColumn);
    m_tubeText = new QLabel(box);
    m_tubeText->setWordWrap(true);
    m_tubeText->setTextFormat(Qt::PlainText);
    layout->addWidget(m_tubeText);
    MeasuringArea = Named("MeasuringArea", new QWidget(box));
    new QVBoxLayout(MeasuringArea);
    MeasuringArea->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MeasuringArea, 1);
    RecordedPoints = new TubeMeasuring(MeasuringArea);
    MeasuringArea->layout()->addWidget(RecordedPoints);

    texts.KeepTranslated([this] {
        const QString tube = MeasuredTubeText(ShownLocale());
        ShowText(m_tubeText, tube, tube);
        ShowMeasures();
    });
    m_refresh = new QTimer(page);
    m_refresh->setInterval(RefreshIntervalMs);
    QObject::connect(m_refresh, &QTimer::timeout, page, [this] {
        if (m_page->isVisible())
            ShowMeasures();
    });
    m_refresh->start();
}

void MeasurePage::ShowMeasures()
{
    const TubeOptions options = m_readOptions();
    const BeamMeasures measures = MeasureBeam(options);
    RecordedPoints->Show(measures, options.colours);
    const std::vector<Readout> lines = MeasureReadouts(measures, ShownLocale());
    while (m_readouts.size() < lines.size()) {
        auto *readout = new QLabel;
        readout->setWordWrap(true);
        readout->setTextFormat(Qt::PlainText);
        // Reached with Tab, so that a screen reader's user can step through the values.
        readout->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        readout->setFocusPolicy(Qt::TabFocus);
        m_readoutColumn->addWidget(readout);
        m_readouts.push_back(readout);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        ShowText(m_readouts[i], lines[i].shown, lines[i].spoken);
}

void MeasurePage::ReadMeasureOptions(TubeOptions &options) const
{
    options.graticule = GraticuleCheck->isChecked();
}
