/*
 * Builds a scrolling column inside a page and refreshes its readout lines from a callback on a
 * timer. The Add methods append to one layout, so the order of the calls is the order from top to
 * bottom. ShowReadouts asks the callback for the current lines and matches them by index to a list
 * of labels that grows but never shrinks. AddReadouts has to come before the first refresh that
 * brings a line, because the labels go into the layout it makes.
 */
#include "MeasureColumn.h"

#include "Placement.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int RefreshIntervalMs = 100;

} // namespace

MeasureColumn::MeasureColumn(QWidget *page, std::function<std::vector<Readout>()> lines)
    : m_page(page), m_lines(std::move(lines))
{
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pageLayout->addWidget(scroll);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    m_box = new QWidget;
    scroll->setWidget(m_box);
    m_layout = new QVBoxLayout(m_box);
    m_layout->setContentsMargins(3, 6, 3, 3);

    auto *refresh = new QTimer(page);
    refresh->setInterval(RefreshIntervalMs);
    // The page is the context, so the connection ends with it, but the lambda holds this: the
    // column must stay at its address for as long as the page lives.
    QObject::connect(refresh, &QTimer::timeout, page, [this] {
        // The timer keeps running on a hidden page; this test spares the work of measuring for
        // lines that cannot be seen.
        if (m_page->isVisible())
            ShowReadouts();
    });
    refresh->start();
}

void MeasureColumn::AddReadouts()
{
    m_readoutColumn = new QVBoxLayout;
    m_layout->addLayout(m_readoutColumn);
}

QWidget *MeasureColumn::AddMeasuringArea(const char *name)
{
    QWidget *area = Named(name, new QWidget(m_box));
    new QVBoxLayout(area);
    area->layout()->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives this area the column's spare height.
    m_layout->addWidget(area, 1);
    return area;
}

QLabel *MeasureColumn::AddText()
{
    auto *text = new QLabel(m_box);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    m_layout->addWidget(text);
    return text;
}

void MeasureColumn::ShowReadouts()
{
    const std::vector<Readout> lines = m_lines();
    // Labels are made when a state first needs them and then reused: after 9 lines, a state with 5
    // hides the last four, and they return when 9 are needed again.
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
    // Lines a state does not have (a subpixel hidden) leave their labels empty and hidden.
    for (std::size_t i = 0; i < m_readouts.size(); ++i) {
        const bool used = i < lines.size();
        ShowText(m_readouts[i], used ? lines[i].shown : QString(), used ? lines[i].spoken : QString());
        m_readouts[i]->setVisible(used);
    }
}

void ShowText(QLabel *label, const QString &shown, const QString &spoken)
{
    if (label->text() != shown)
        label->setText(shown);
    if (label->accessibleName() != spoken)
        label->setAccessibleName(spoken);
}
