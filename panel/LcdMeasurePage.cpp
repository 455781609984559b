/*
 * Builds the measuring page as one scrolling column, keeps its readouts and recorded points up to
 * date, and links a voltage field to a colour bar. Each refresh runs through ShowMeasures: the
 * options come from the callback given at build time, MeasureLcd turns them into measures, and
 * these go to the point panels and the readout column. ReadLcdMeasureOptions works the other way,
 * copying this page's controls into an options object. The page must be built before either is
 * called.
 */
#include "LcdMeasurePage.h"

#include "ColorTrackBar.h"
#include "ControlRanges.h"
#include "LcdMeasuring.h"
#include "LcdReadouts.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "WheelGuard.h"
#include "RadioGroup.h"
#include "SubpixelValues.h"
#include "VoltageField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

void LcdMeasurePage::BuildLcdMeasurePage(QWidget *page, PanelTranslations &texts, std::function<LcdOptions()> readOptions)
{
    m_readOptions = std::move(readOptions);
    QVBoxLayout *layout = ScrollingPageColumn(page);
    QWidget *box = layout->parentWidget();

    auto *voltages = new QFormLayout;
    layout->addLayout(voltages);
    // A default options object supplies the starting voltages, so the fields and the options begin
    // with the same numbers.
    const LcdOptions defaults;
    // Assistive technology reads the field's number, millivolts; the field shows volts.
    const auto voltageRow = [&](const char *name, const char *caption, const char *spoken, int millivolts) {
        auto *field = Named(name, new VoltageField(CellVoltageRange.minimum, CellVoltageRange.maximum, millivolts, box));
        auto *label = new QLabel(box);
        label->setBuddy(field);
        ScrollPastUnlessFocused(field);
        texts.Captioned(label, caption);
        texts.AccessibleName(field, spoken);
        voltages->addRow(label, field);
        return field;
    };
    CellVoltageR = voltageRow("CellVoltageR", QT_TR_NOOP("Red Cell"), QT_TR_NOOP("Red cell voltage, in millivolts"), defaults.cellVoltageR);
    CellVoltageG = voltageRow("CellVoltageG", QT_TR_NOOP("Green Cell"), QT_TR_NOOP("Green cell voltage, in millivolts"), defaults.cellVoltageG);
    CellVoltageB = voltageRow("CellVoltageB", QT_TR_NOOP("Blue Cell"), QT_TR_NOOP("Blue cell voltage, in millivolts"), defaults.cellVoltageB);

    // Made with four empty captions and the first one chosen; the callback below fills them in and
    // can do so again in another language.
    LightMeter = Named("LightMeter", new RadioGroup(QString(), QStringList(4, QString()), 0, box));
    texts.KeepTranslated([this] {
        LightMeter->SetCaptions(tr("Light Meter"), {tr("Off"), tr("Behind Red"), tr("Behind Green"), tr("Behind Blue")});
    });
    layout->addWidget(LightMeter);

    MalusCheck = Named("MalusCheck", texts.Captioned(new QCheckBox(box), QT_TR_NOOP("Malus's Law")));
    layout->addWidget(MalusCheck);
    auto *analyser = new QFormLayout;
    layout->addLayout(analyser);
    AnalyserAngle = Named("AnalyserAngle", new QSpinBox(box));
    AnalyserAngle->setRange(AnalyserAngleRange.minimum, AnalyserAngleRange.maximum);
    AnalyserAngle->setSingleStep(5);
    AnalyserAngle->setSuffix(QStringLiteral("\u00b0"));
    ScrollPastUnlessFocused(AnalyserAngle);
    auto *analyserLabel = new QLabel(box);
    analyserLabel->setBuddy(AnalyserAngle);
    texts.Captioned(analyserLabel, QT_TR_NOOP("Front Polarizer Turned"));
    texts.AccessibleName(AnalyserAngle, QT_TR_NOOP("Front polarizer turned from crossed, in degrees"));
    analyser->addRow(analyserLabel, AnalyserAngle);

    // An optional, because the column can only be made once there is a layout to put it in. Its
    // place here sets the order on the page: below the controls, above the explanatory text.
    m_readouts.emplace(layout);
    QLabel *cellText = AddParagraph(layout);
    LcdMeasuringArea = AddMeasuringArea(layout, "LcdMeasuringArea");
    LcdRecordedPoints = new LcdMeasuring(LcdMeasuringArea);
    LcdMeasuringArea->layout()->addWidget(LcdRecordedPoints);

    // Registered after the readouts and the recorded points are made, since the callback ends in
    // ShowMeasures, which uses both.
    texts.KeepTranslated([this, cellText] {
        const QString text = MeasuredCellText(ShownLocale());
        ShowText(cellText, text, text);
        // The fields write their numbers in the language's form: a suffix set anew rewrites them.
        for (VoltageField *field : {CellVoltageR, CellVoltageG, CellVoltageB})
            field->setSuffix(QString());
        ShowMeasures();
    });
    RefreshWhileShown(page, [this] { ShowMeasures(); });
}

void LcdMeasurePage::ShowMeasures()
{
    // One reading of the options serves both displays, so the point that can be recorded and the
    // readouts describe the same moment.
    const LcdOptions options = m_readOptions();
    const LcdMeasures measures = MeasureLcd(options);
    LcdRecordedPoints->Show(options, measures);
    m_readouts->Show(LcdReadouts(measures, ShownLocale()));
}

void LcdMeasurePage::ReadLcdMeasureOptions(LcdOptions &options) const
{
    options.cellVoltageR = CellVoltageR->value();
    options.cellVoltageG = CellVoltageG->value();
    options.cellVoltageB = CellVoltageB->value();
    // The button's index becomes the enum value directly, so the order of the captions carries
    // meaning: moving one would change what its button selects.
    options.lightMeter = MeterPlace(LightMeter->ItemIndex());
    options.malus = MalusCheck->isChecked();
    options.analyserTurn = AnalyserAngle->value();
}

// Links the two for later changes; connecting does not bring them into step by itself. A dragged
// track sets the voltage, whose signal sets the track to the position it already has, and
// SetPosition ends the round there. A typed voltage moves the track, whose signal comes back here
// and finds that the voltage already gives that position. Without that test the typed number would
// be replaced by the one MillivoltsForValue picks. Each connection ends when either widget is
// destroyed.
void CoupleVoltageAndTrack(VoltageField *voltage, ColorTrackBar *track)
{
    QObject::connect(track, &ColorTrackBar::PositionChanged, voltage, [voltage](int position) {
        // A voltage that already gives this position stays as it is.
        if (SubpixelValueAt(voltage->value()) != position)
            voltage->setValue(MillivoltsForValue(position));
    });
    QObject::connect(voltage, &QSpinBox::valueChanged, track,
                     [track](int millivolts) { track->SetPosition(SubpixelValueAt(millivolts)); });
}
