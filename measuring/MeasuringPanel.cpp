/*
 * Records a model's values into a table and plots them. The owner hands in the current values
 * through SetNow, which keeps them in m_now; recording copies them into the table model. Whatever
 * changes the points, the current values, the chosen axis or the language ends in ShowPlot, which
 * sets the buttons' state and builds the plot's data afresh from the setup, the rows and m_now.
 * The plot thus holds no state of its own that a change to the points must keep in step.
 */
#include "MeasuringPanel.h"

#include "MeasurementModel.h"
#include "PlainMessage.h"
#include "PlotExport.h"
#include "PlotView.h"
#include "TableExport.h"
#include "WheelGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

// The members are initialised in the order the class declares them, so m_setup must stay declared
// before m_model: the table's columns are copied from the setup after it has been moved in.
MeasuringPanel::MeasuringPanel(MeasuringSetup setup, QWidget *parent)
    : QWidget(parent)
    , m_setup(std::move(setup))
    , m_model(new MeasurementModel(MeasurementTable(m_setup.columns), this))
    , m_table(new QTableView(this))
    , m_plot(new PlotView(this))
    , m_axisCaption(new QLabel(this))
    , m_whyNoPoint(new QLabel(this))
    , m_axisChoice(new QComboBox(this))
    , m_record(new QPushButton(this))
    , m_undo(new QPushButton(this))
    , m_clear(new QPushButton(this))
    , m_export(new QPushButton(this))
    , m_copy(new QPushButton(this))
    , m_savePlot(new QPushButton(this))
{
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_axisCaption->setBuddy(m_axisChoice);
    ScrollPastUnlessFocused(m_axisChoice);
    // Filled before currentIndexChanged is connected below: the first item added becomes the
    // current one, which would otherwise call ShowPlot while the panel is half built.
    ListAxisChoices();
    m_whyNoPoint->setWordWrap(true);
    m_whyNoPoint->hide();

    auto *axisRow = new QHBoxLayout;
    axisRow->addWidget(m_axisCaption);
    axisRow->addWidget(m_axisChoice, 1);
    // Two columns under the one that matters most, to fit a narrow page.
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_record, 0, 0, 1, 2);
    buttons->addWidget(m_undo, 1, 0);
    buttons->addWidget(m_clear, 1, 1);
    buttons->addWidget(m_export, 2, 0);
    buttons->addWidget(m_copy, 2, 1);
    buttons->addWidget(m_savePlot, 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(axisRow);
    layout->addWidget(m_plot, 3);
    layout->addLayout(buttons);
    layout->addWidget(m_whyNoPoint);
    layout->addWidget(m_table, 2);

    // Tab walks the panel as it reads, top to bottom.
    QWidget *order[] = {m_axisChoice, m_plot, m_record, m_undo, m_clear, m_export, m_copy, m_savePlot, m_table};
    for (size_t next = 1; next < std::size(order); ++next)
        setTabOrder(order[next - 1], order[next]);

    // The key works wherever the page's window has the focus, the model window included.
    auto *recordKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    recordKey->setContext(Qt::WindowShortcut);
    connect(recordKey, &QShortcut::activated, this, &MeasuringPanel::RecordPoint);
    connect(m_record, &QPushButton::clicked, this, &MeasuringPanel::RecordPoint);
    connect(m_undo, &QPushButton::clicked, this, &MeasuringPanel::UndoLastPoint);
    connect(m_clear, &QPushButton::clicked, this, &MeasuringPanel::ClearPoints);
    connect(m_export, &QPushButton::clicked, this, &MeasuringPanel::ExportCsv);
    connect(m_copy, &QPushButton::clicked, this, &MeasuringPanel::CopyToClipboard);
    connect(m_savePlot, &QPushButton::clicked, this, &MeasuringPanel::SavePlotPicture);
    connect(m_axisChoice, &QComboBox::currentIndexChanged, this, &MeasuringPanel::ShowPlot);
    Translate();
    ShowPlot();
}

void MeasuringPanel::SetNow(MeasuredRow now, const QString &whyNoPoint)
{
    // A reason counts only while there are no values, so a text passed along with values is
    // dropped and the label hides.
    const QString reason = now.empty() ? whyNoPoint : QString();
    if (reason != m_whyNoPoint->text()) {
        m_whyNoPoint->setText(reason);
        m_whyNoPoint->setVisible(!reason.isEmpty());
    }
    // A page may hand the same values many times a second.
    if (now == m_now)
        return;
    // A row with a NaN in it gets here on every call, since NaN never equals itself, and is
    // plotted again even when nothing has changed.
    m_now = std::move(now);
    ShowPlot();
}

void MeasuringPanel::SetColourScheme(ColourScheme colours)
{
    m_plot->SetColourScheme(colours);
}

void MeasuringPanel::ChooseXAxis(int choice)
{
    // The combo box signals a changed index, and that signal redraws the plot; choosing the index
    // already current does nothing.
    m_axisChoice->setCurrentIndex(choice);
}

const MeasurementTable &MeasuringPanel::Table() const
{
    return m_model->Table();
}

int MeasuringPanel::ChosenXAxis() const
{
    return m_axisChoice->currentIndex();
}

QImage MeasuringPanel::PlotPicture(QSize size) const
{
    return m_plot->Picture(size);
}

void MeasuringPanel::RecordPoint()
{
    // The shortcut works even while the record button is disabled, so the check is needed here
    // too.
    if (m_now.empty())
        return;
    // A copy is added and m_now stays, so recording twice without a change gives two equal rows.
    m_model->Add(m_now);
    m_table->scrollToBottom();
    ShowPlot();
}

void MeasuringPanel::UndoLastPoint()
{
    // With nothing to take back the model returns false and leaves the table alone, so the result
    // needs no check.
    m_model->UndoLast();
    ShowPlot();
}

void MeasuringPanel::ClearPoints()
{
    // A class's whole series is a click away from Undo last point: asked first, No unless chosen.
    const QMessageBox::StandardButton answer = ShowPlainMessage(
        this, QMessageBox::Question, tr("Clear"),
        tr("Clear the table and the plot of every recorded point?\n\nPoints: %1. Undo last point cannot bring them back.")
            .arg(Table().Rows().size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_model->Clear();
    ShowPlot();
}

void MeasuringPanel::ExportCsv()
{
    ExportTableAsCsv(this, Table());
}

void MeasuringPanel::CopyToClipboard()
{
    CopyTable(Table());
}

// The picture has a fixed size, whatever room the plot has on the page. The leading :: names the
// free function; without it the name would find this method, which takes no arguments.
void MeasuringPanel::SavePlotPicture()
{
    ::SavePlotPicture(this, m_plot->Picture(QSize(PlotPictureWidth, PlotPictureHeight)));
}

void MeasuringPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Runs from the constructor and again on each language change. The decimal point is handed to the
// model here as well, and the plot is redrawn because its words and numbers are painted, not held
// in widgets.
void MeasuringPanel::Translate()
{
    m_axisCaption->setText(tr("&x axis:"));
    m_record->setText(tr("&Record point"));
    m_record->setToolTip(tr("Adds the values now to the table (Ctrl+R)"));
    m_undo->setText(tr("&Undo last point"));
    m_undo->setToolTip(tr("Takes the last point out of the table"));
    m_clear->setText(tr("C&lear"));
    m_export->setText(tr("&Export CSV..."));
    m_copy->setText(tr("C&opy"));
    m_copy->setToolTip(tr("Copies the table as text for a spreadsheet"));
    // The plot's own menu saves it too, but a teacher looks for a button beside the others.
    m_savePlot->setText(tr("Save &Plot Picture..."));
    m_savePlot->setToolTip(tr("Saves the plot as it shows as a PNG or JPEG picture"));
    m_table->setAccessibleName(tr("Recorded points"));
    m_model->SetDecimalPoint(ProgramDecimalPoint());
    ShowPlot();
}

void MeasuringPanel::ListAxisChoices()
{
    // Added in the setup's order, so that an item's index is also its index in xChoices, on which
    // ShowPlot relies.
    for (const XAxisChoice &choice : m_setup.xChoices)
        m_axisChoice->addItem(HeaderText(choice.x.quantity));
}

void MeasuringPanel::ShowPlot()
{
    const bool recorded = !Table().Rows().empty();
    // Recording depends on the current values, the other buttons on recorded rows: with an empty
    // table and values at hand, only the record button of these five is enabled.
    m_record->setEnabled(!m_now.empty());
    m_undo->setEnabled(recorded);
    m_clear->setEnabled(recorded);
    m_export->setEnabled(recorded);
    m_copy->setEnabled(recorded);
    const int chosen = m_axisChoice->currentIndex();
    // The index is -1 when the setup offers no x choices; the cast below would turn that into a
    // huge index.
    if (chosen < 0)
        return;
    m_plot->Show(PlotOf(m_setup, m_setup.xChoices[static_cast<size_t>(chosen)], Table().Rows(), m_now, ProgramDecimalPoint()));
}
