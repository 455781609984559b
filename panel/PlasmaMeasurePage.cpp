/*
 * Builds the plasma model's measuring page and runs the clock behind its subfield timeline. A
 * timer advances m_clock by the real time passed, and ReadPlasmaMeasureOptions writes the clock's
 * time, the grey levels and the timeline switch into the options. ShowReadouts goes the other way:
 * it fetches complete options through m_readOptions and shows them in the readouts and the
 * recorded points. BuildPlasmaMeasurePage has to run first, since the other methods use the
 * widgets it creates.
 */
#include "PlasmaMeasurePage.h"

#include "ControlRanges.h"
#include "PanelTranslations.h"
#include "Placement.h"
#include "PlasmaMeasuring.h"
#include "PlasmaReadouts.h"
#include "SpinEdit.h"
#include "SubfieldVoltageView.h"
#include "TimeControls.h"
#include "WheelGuard.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The clock moves the cells' light about as often as a frame is drawn.
constexpr int ClockIntervalMs = 15;

} // namespace

// readOptions is called before this returns, because the translation function near the end shows
// the readouts at once. It must be usable by then.
void PlasmaMeasurePage::BuildPlasmaMeasurePage(QWidget *page, PanelTranslations &texts, std::function<PlasmaOptions()> readOptions)
{
    m_readOptions = std::move(readOptions);
    QVBoxLayout *layout = ScrollingPageColumn(page);
    QWidget *box = layout->parentWidget();

    SubfieldTimeline = Named("SubfieldTimeline", texts.Captioned(new QCheckBox(box), QT_TR_NOOP("Subfield Timeline")));
    layout->addWidget(SubfieldTimeline);

    auto *levels = new QGridLayout;
    // The captions, names and fields are matched by channel in the order red, green, blue, which
    // is also the order of greyLevels.
    const char *const captions[] = {QT_TR_NOOP("Grey level red"), QT_TR_NOOP("Grey level green"), QT_TR_NOOP("Grey level blue")};
    const char *const names[] = {"GreyLevelR", "GreyLevelG", "GreyLevelB"};
    SpinEdit **fields[] = {&GreyLevelR, &GreyLevelG, &GreyLevelB};
    for (int channel = 0; channel < 3; ++channel) {
        auto *label = texts.Captioned(new QLabel(box), captions[channel]);
        // The starting value comes from a default PlasmaOptions, so the field and the options
        // agree without a second constant.
        auto *field = Named(names[channel], new SpinEdit(GreyLevelRange.minimum, GreyLevelRange.maximum,
                                                         PlasmaOptions{}.greyLevels[channel], box));
        label->setBuddy(field);
        ScrollPastUnlessFocused(field);
        texts.AccessibleName(field, captions[channel]);
        levels->addWidget(label, channel, 0);
        levels->addWidget(field, channel, 1);
        *fields[channel] = field;
    }
    layout->addLayout(levels);

    // Two rows, so that the page fits the panel's column in either language.
    auto *time = new QGridLayout;
    SubfieldPauseBtn = texts.Captioned(new QPushButton(box), QT_TR_NOOP("Pause"));
    SubfieldPauseBtn->setCheckable(true);
    SubfieldStepBtn = texts.Captioned(new QPushButton(box), QT_TR_NOOP("Next Subfield"));
    SubfieldSpeedBox = new QComboBox(box);
    AddSlowMotionItems(SubfieldSpeedBox);
    ScrollPastUnlessFocused(SubfieldSpeedBox);
    texts.AccessibleName(SubfieldSpeedBox, QT_TR_NOOP("Slow Motion"));
    // The helpers of PanelTranslations cover captions and accessible names, so the tooltips need a
    // function of their own.
    texts.KeepTranslated([this] {
        SubfieldPauseBtn->setToolTip(tr("Stops the picture period's time while down (Space in the plasma window, Ctrl+Space anywhere)"));
        SubfieldStepBtn->setToolTip(tr("Pauses and goes on to the next subfield's sustain phase"));
    });
    time->addWidget(SubfieldPauseBtn, 0, 0);
    time->addWidget(SubfieldSpeedBox, 0, 1);
    time->addWidget(SubfieldStepBtn, 1, 0, 1, 2);
    layout->addLayout(time);
    QObject::connect(SubfieldStepBtn, &QPushButton::clicked, page, [this] { SubfieldStepBtnClick(); });

    m_readouts.emplace(layout);
    VoltageView = new SubfieldVoltageView(box);
    layout->addWidget(VoltageView);
    m_text = AddParagraph(layout);
    PlasmaMeasuringArea = AddMeasuringArea(layout, "PlasmaMeasuringArea");
    PlottedChannel = new QComboBox(PlasmaMeasuringArea);
    // Three empty items are made once and only renamed later, so that a change of language keeps
    // the channel the user chose.
    PlottedChannel->addItems(QStringList(3, QString()));
    ScrollPastUnlessFocused(PlottedChannel);
    auto *channelLabel = new QLabel(PlasmaMeasuringArea);
    channelLabel->setBuddy(PlottedChannel);
    texts.Captioned(channelLabel, QT_TR_NOOP("Cell colour measured:"));
    auto *channelRow = new QHBoxLayout;
    channelRow->addWidget(channelLabel);
    channelRow->addWidget(PlottedChannel, 1);
    qobject_cast<QBoxLayout *>(PlasmaMeasuringArea->layout())->addLayout(channelRow);
    PlasmaRecordedPoints = new PlasmaMeasuring(PlasmaMeasuringArea);
    PlasmaMeasuringArea->layout()->addWidget(PlasmaRecordedPoints);
    // Connected after the items and PlasmaRecordedPoints exist: adding the first item already
    // changes the current index, and ShowReadouts needs both.
    QObject::connect(PlottedChannel, &QComboBox::currentIndexChanged, page, [this] { ShowReadouts(); });

    // This runs at once as well as after each change of language, so the readouts, the paragraph,
    // the channel box and the recorded points must be created above it.
    texts.KeepTranslated([this] {
        const QString text = SubfieldsText(ShownLocale());
        ShowText(m_text, text, text);
        for (int channel = 0; channel < PlottedChannel->count(); ++channel)
            PlottedChannel->setItemText(channel, ChannelName(channel));
        ShowReadouts();
    });
    // The clock and the grey level fields change without a signal connected to ShowReadouts here,
    // so the readouts need this refresh.
    RefreshWhileShown(page, [this] { ShowReadouts(); });

    auto *clock = new QTimer(page);
    clock->setInterval(ClockIntervalMs);
    QObject::connect(clock, &QTimer::timeout, page, [this] { RunClock(); });
    clock->start();
    // Started here so that the first restart() in RunClock has a time to measure from.
    m_sinceRun.start();
}

void PlasmaMeasurePage::RunClock()
{
    // The time is taken even while the timeline is off. Otherwise switching it on after ten
    // seconds would push the clock on by all ten at once, instead of by one timer interval.
    const double realMs = static_cast<double>(m_sinceRun.restart());
    // Only the timeline shows the time; without it the cells are drawn as they always were.
    if (SubfieldTimeline->isChecked())
        m_clock.Run(ReadModelTime(SubfieldPauseBtn, SubfieldSpeedBox), realMs);
}

void PlasmaMeasurePage::SubfieldStepBtnClick()
{
    // The pause button goes down first, so that the timer does not carry the clock on from the
    // subfield just reached. The readouts are then shown without waiting for a refresh.
    SubfieldPauseBtn->setChecked(true);
    m_clock.StepSubfield();
    ShowReadouts();
}

void PlasmaMeasurePage::ShowReadouts()
{
    // One copy of the options serves both views, so the recorded points and the readouts belong to
    // the same moment.
    const PlasmaOptions options = m_readOptions();
    PlasmaRecordedPoints->Show(options, PlottedChannel->currentIndex());
    m_readouts->Show(PlasmaReadouts(options, ShownLocale()));
}

// Fills in only the three members this page looks after and leaves the rest of the options as they
// came. Levels are clamped on reading and the field's text is left alone: in a range of 0 to 255,
// say, a typed 300 is read as 255.
void PlasmaMeasurePage::ReadPlasmaMeasureOptions(PlasmaOptions &options) const
{
    // A field's text may stand beyond its range while it is typed in.
    const auto level = [](const SpinEdit *field) { return std::clamp(field->TextValue(), GreyLevelRange.minimum, GreyLevelRange.maximum); };
    options.greyLevels = {level(GreyLevelR), level(GreyLevelG), level(GreyLevelB)};
    options.subfieldTimeline = SubfieldTimeline->isChecked();
    options.periodTimeUs = m_clock.Now();
}
