/*
 * Formats measured values and supplies the layout pieces of a measuring page: a scrolling column,
 * paragraphs, a list of readout labels and a timer that refreshes them. A page gets its column
 * from ScrollingPageColumn, adds its widgets to it, and then has its refresh function pass new
 * lines to ReadoutColumn::Show.
 */
#include "ReadoutColumn.h"

#include "Language.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int RefreshIntervalMs = 100;

} // namespace

Readout UnitLine(const char *context, const QLocale &locale, const char *quantity, double value, const Unit &unit)
{
    return UnitLine(context, locale, QCoreApplication::translate(context, quantity), value, unit);
}

Readout UnitLine(const char *context, const QLocale &locale, const QString &name, double value, const Unit &unit)
{
    // The number is rounded first and then read back in the same locale: -0.04 with one decimal
    // gives "-0.0", which parses as zero and is written again as "0.0".
    QString number = locale.toString(value * unit.scale, 'f', unit.decimals);
    // "-0.0" reads as a deflection where there is none.
    if (locale.toDouble(number) == 0)
        number = locale.toString(0.0, 'f', unit.decimals);
    return {QStringLiteral("%1: %2").arg(name, QCoreApplication::translate(context, unit.symbol).arg(number)),
            QStringLiteral("%1: %2").arg(name, QCoreApplication::translate(context, unit.word).arg(number))};
}

QLocale ShownLocale()
{
    QLocale locale(ProgramLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

void ShowText(QLabel *label, const QString &shown, const QString &spoken)
{
    if (label->text() != shown)
        label->setText(shown);
    if (label->accessibleName() != spoken)
        label->setAccessibleName(spoken);
}

ReadoutColumn::ReadoutColumn(QVBoxLayout *pageColumn) : m_column(new QVBoxLayout)
{
    pageColumn->addLayout(m_column);
}

void ReadoutColumn::Show(const std::vector<Readout> &lines)
{
    // Labels are only ever added, so a later, shorter list reuses the first ones and a longer one
    // adds what is lacking.
    while (m_labels.size() < lines.size()) {
        auto *readout = new QLabel;
        readout->setWordWrap(true);
        readout->setTextFormat(Qt::PlainText);
        readout->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        readout->setFocusPolicy(Qt::TabFocus);
        m_column->addWidget(readout);
        m_labels.push_back(readout);
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const bool used = i < lines.size();
        ShowText(m_labels[i], used ? lines[i].shown : QString(), used ? lines[i].spoken : QString());
        // Comes after addWidget has put the label in the page; a label shown without a parent
        // would open as a window of its own.
        m_labels[i]->setVisible(used);
    }
}

void RefreshWhileShown(QWidget *page, std::function<void()> refresh)
{
    auto *timer = new QTimer(page);
    timer->setInterval(RefreshIntervalMs);
    // The timer is the page's child and the page is also the connection's context, so the callback
    // ends with the page. The timer runs on while the page is hidden, but refresh is skipped then;
    // the first refresh comes one interval after the start.
    QObject::connect(timer, &QTimer::timeout, page, [page, refresh = std::move(refresh)] {
        if (page->isVisible())
            refresh();
    });
    timer->start();
}

QVBoxLayout *ScrollingPageColumn(QWidget *page)
{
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
    // This layout belongs to the inner box, so parentWidget() in the functions below yields the
    // scrolled box, not the page.
    return layout;
}

QLabel *AddParagraph(QVBoxLayout *column)
{
    auto *paragraph = new QLabel(column->parentWidget());
    paragraph->setWordWrap(true);
    paragraph->setTextFormat(Qt::PlainText);
    column->addWidget(paragraph);
    return paragraph;
}

QWidget *AddMeasuringArea(QVBoxLayout *column, const char *name)
{
    auto *area = new QWidget(column->parentWidget());
    area->setObjectName(QLatin1String(name));
    (new QVBoxLayout(area))->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives this area the spare height, as widgets added with the default stretch
    // of 0 do not claim it.
    column->addWidget(area, 1);
    return area;
}
