#include "LessonBar.h"

#include "LessonLimits.h"
#include "QuestionPanel.h"
#include "SizedFont.h"
#include "StepText.h"
#include "StepTextStyle.h"
#include "WrappingRow.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Sizes in points at scale 1; Qt scales them with the screen.
constexpr qreal CounterPoints = 14;

// A group of the lesson's parts to a screen reader; as a QFrame it would report a window frame.
QAccessibleInterface *AccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("LessonBar") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

// No wider than its words need: the style's least button width, meant for words, would push the
// step counter out of a narrow bar.
int FittedWidth(const QPushButton *button, const QString &text, bool withMenu = false)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int indicator = withMenu ? metrics.height() : 0;
    return std::max(metrics.horizontalAdvance(text) + 3 * metrics.averageCharWidth() + indicator, metrics.height() * 2);
}

void FitToText(QPushButton *button, bool withMenu = false)
{
    button->setMaximumWidth(FittedWidth(button, button->text(), withMenu));
}

// The short forms of the buttons whose words a narrow bar has no room for.
const QString BackArrow = QStringLiteral("\u25C0");
const QString NextArrow = QStringLiteral("\u25B6");
const QString EditPencil = QStringLiteral("\u270E");

} // namespace

LessonBar::LessonBar(QWidget *parent) : QFrame(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The system's font, not the panel's: it has a true bold for Markdown's emphasis.
    setFont(QGuiApplication::font());

    m_counter = new QLabel(this);
    m_counter->setFont(Sized(font(), CounterPoints));
    m_counter->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // which step it is, whole
    m_title = new QLabel(this);
    m_title->setFont(Sized(font(), StepTitlePoints, true));
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    StepTitleField = new QLineEdit(this);
    StepTitleField->setFont(m_title->font());
    StepTitleField->setMaxLength(MostTitleCharacters);

    const auto button = [this](const QString &caption = QString()) {
        auto *control = new QPushButton(caption, this);
        control->setFont(Sized(font(), CounterPoints));
        return control;
    };
    BackButton = button();
    NextButton = button();
    EditButton = button();
    EditButton->setCheckable(true);
    CloseButton = button(QStringLiteral("\u2715"));
    // In the header, so that a lesson is printed or filmed while it plays; one button with a menu
    // in the system's letters, not the class's, so that the counter keeps its room in a narrow bar.
    ExportButton = new QPushButton(this);
    auto *exports = new QMenu(ExportButton);
    HandoutAction = exports->addAction(QString());
    VideoAction = exports->addAction(QString());
    ExportButton->setMenu(exports);

    // Where the bar is too narrow for the counter and the buttons side by side, the buttons go
    // below it: which step it is stays whole.
    m_header = new WrappingRow(6);
    m_header->addWidget(m_counter);
    for (QPushButton *control : {ExportButton, BackButton, NextButton, EditButton, CloseButton})
        m_header->addWidget(control);

    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->viewport()->setAutoFillBackground(false);
    m_text->setFont(Sized(font(), StepTextPoints));
    m_text->document()->setDefaultFont(m_text->font());
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Where the bar is short of room the text scrolls down to a line, and the answers stay whole.
    KeepOneLine();
    Questions = new QuestionPanel(this);
    m_measure = new QTextDocument(this);
    StepTextField = new QPlainTextEdit(this);
    StepTextField->setFont(m_text->font());
    StepTextField->setTabChangesFocus(true);
    connect(StepTextField, &QPlainTextEdit::textChanged, this, &LessonBar::KeepTextWithinLimit);

    // The lesson's title, then the commands in two rows, so they fit beside a narrow model area.
    m_editRow = new QWidget(this);
    auto *editRows = new QGridLayout(m_editRow);
    editRows->setContentsMargins(0, 0, 0, 0);
    LessonTitleField = new QLineEdit(m_editRow);
    LessonTitleField->setMaxLength(MostTitleCharacters);
    editRows->addWidget(LessonTitleField, 0, 0, 1, 4);
    int cell = 0;
    const auto editButton = [this, editRows, &cell] {
        auto *control = new QPushButton(m_editRow);
        editRows->addWidget(control, 1 + cell / 4, cell % 4);
        ++cell;
        return control;
    };
    AddStepButton = editButton();
    UpdateStepButton = editButton();
    DeleteStepButton = editButton();
    MoveEarlierButton = editButton();
    MoveLaterButton = editButton();
    SaveButton = editButton();
    SaveAsButton = editButton();
    QuestionButton = editButton();
    UndoButton = editButton();
    RedoButton = editButton();
    m_questionNote = new QLabel(this);
    m_questionNote->setTextFormat(Qt::PlainText);
    m_questionNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Translate();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addLayout(m_header);
    layout->addWidget(m_title);
    layout->addWidget(StepTitleField);
    layout->addWidget(m_text, 1);
    layout->addWidget(Questions);
    layout->addWidget(StepTextField, 1);
    layout->addWidget(m_questionNote);
    layout->addWidget(m_editRow);
    SetEditing(false);
    adjustSize();  // laid out at a size its controls fit, until the main window places it
}

void LessonBar::Translate()
{
    setAccessibleName(tr("Lesson"));
    StepTitleField->setPlaceholderText(tr("Step title"));
    StepTitleField->setAccessibleName(tr("Step title"));
    m_shortForms = 0;
    for (QPushButton *control : {BackButton, NextButton, EditButton})
        control->setMaximumWidth(QWIDGETSIZE_MAX);
    BackButton->setText(tr("Back"));
    NextButton->setText(tr("Next"));
    EditButton->setText(tr("Edit"));
    BackButton->setAccessibleName(tr("Back"));
    NextButton->setAccessibleName(tr("Next"));
    EditButton->setAccessibleName(tr("Edit"));
    EditButton->setToolTip(tr("Edit"));
    FitToText(CloseButton);
    CloseButton->setAccessibleName(tr("Close Lesson"));
    CloseButton->setToolTip(tr("Close the lesson (Esc)"));
    BackButton->setToolTip(tr("The step before (Page Up)"));
    NextButton->setToolTip(tr("The next step (Page Down)"));
    m_text->setAccessibleName(tr("Step text"));
    StepTextField->setPlaceholderText(tr("What the class should see here (Markdown: *emphasis*, lists)"));
    StepTextField->setAccessibleName(tr("Step text"));
    LessonTitleField->setPlaceholderText(tr("Lesson title"));
    LessonTitleField->setAccessibleName(tr("Lesson title"));
    AddStepButton->setText(tr("Add Step"));
    UpdateStepButton->setText(tr("Update Step"));
    DeleteStepButton->setText(tr("Delete Step"));
    MoveEarlierButton->setText(tr("Move Earlier"));
    MoveLaterButton->setText(tr("Move Later"));
    SaveButton->setText(tr("Save"));
    SaveAsButton->setText(tr("Save As..."));
    QuestionButton->setToolTip(tr("Ask the class a question on this step"));
    ShowQuestionNote();
    UndoButton->setText(tr("Undo"));
    UndoButton->setToolTip(tr("Take back the last change to the lesson (Ctrl+Z)"));
    RedoButton->setText(tr("Redo"));
    RedoButton->setToolTip(tr("Make the change taken back again (Ctrl+Shift+Z)"));
    ExportButton->setText(tr("Export"));
    FitToText(ExportButton, true);
    ExportButton->setToolTip(tr("The lesson as a handout to print or as a video"));
    VideoAction->setText(tr("Export Video..."));
    VideoAction->setToolTip(tr("The lesson as a video: every step's camera move and picture, with its words below"));
    HandoutAction->setText(tr("Export Handout..."));
    HandoutAction->setToolTip(tr("The lesson as a PDF to print: every step's picture and words, the questions, and the answers at the end"));
    const auto fullWidth = [](const QPushButton *control) { return control->sizeHint().boundedTo(control->maximumSize()).width(); };
    m_fullButtonsWidth = 0;
    for (QPushButton *control : {ExportButton, BackButton, NextButton, EditButton, CloseButton})
        m_fullButtonsWidth += fullWidth(control) + m_header->spacing();
    m_arrowsSave = fullWidth(BackButton) + fullWidth(NextButton) - FittedWidth(BackButton, BackArrow) - FittedWidth(NextButton, NextArrow);
    ChooseButtonForms(width() - contentsMargins().left() - contentsMargins().right());
}

// Where the counter and the buttons' words do not fit in one row, Back and Next become arrows,
// then Edit a pencil (their names stay for a screen reader, their words in their tooltips); only
// where even that is too wide do the buttons go below the counter.
void LessonBar::ChooseButtonForms(int inner)
{
    if (layout())
        inner -= layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const int full = m_counter->sizeHint().width() + m_fullButtonsWidth;
    const int shortForms = full <= inner ? 0 : full - m_arrowsSave <= inner ? 1 : 2;
    if (shortForms == m_shortForms)
        return;
    m_shortForms = shortForms;
    BackButton->setText(shortForms > 0 ? BackArrow : tr("Back"));
    NextButton->setText(shortForms > 0 ? NextArrow : tr("Next"));
    EditButton->setText(shortForms > 1 ? EditPencil : tr("Edit"));
    for (QPushButton *control : {BackButton, NextButton, EditButton})
        control->setMaximumWidth(QWIDGETSIZE_MAX);
    for (QPushButton *control : {BackButton, NextButton, EditButton})
        if (control->text() != control->accessibleName())
            FitToText(control);
}

void LessonBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_textHeights.clear();
    if (event->type() == QEvent::LanguageChange) {
        Translate();
        if (isHidden())
            adjustSize();  // the new words' sizes, until the main window places the bar again
        emit LanguageChanged();
    }
    QFrame::changeEvent(event);
}

// A plain text field has no maximum length of its own: what a paste or a key brings beyond the
// limit is taken back, just before the cursor, where it arrived.
void LessonBar::KeepTextWithinLimit()
{
    const int excess = StepTextField->document()->characterCount() - 1 - MostTextCharacters;
    if (excess <= 0)
        return;
    QTextCursor cursor = StepTextField->textCursor();
    const int end = std::max(cursor.position(), excess);
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void LessonBar::SetEditing(bool editing)
{
    EditButton->setChecked(editing);
    m_title->setVisible(!editing);
    m_text->setVisible(!editing && !m_text->document()->isEmpty());
    StepTitleField->setVisible(editing);
    StepTextField->setVisible(editing);
    m_editRow->setVisible(editing);
    m_questionNote->setVisible(editing && m_hasQuestion);
    updateGeometry();
}

bool LessonBar::IsEditing() const
{
    return EditButton->isChecked();
}

void LessonBar::ShowStep(int index, int count, const QString &title, const QString &markdown)
{
    m_counter->setText(count == 0 ? tr("No steps yet") : tr("Step %1 of %2").arg(index + 1).arg(count));
    ChooseButtonForms(width() - contentsMargins().left() - contentsMargins().right());
    m_title->setText(title);
    // Filled with no size, each document lays the text out once: the view when it is given its
    // size back, the measure when a height is asked for. (Laid out, the view would lay the text
    // out again to find where its cursor is.)
    QTextDocument &shown = *m_text->document();
    const QSizeF page = shown.pageSize();
    shown.setPageSize(QSizeF(0, 0));
    SetStepMarkdown(shown, markdown);
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    m_text->moveCursor(QTextCursor::Start);  // the new text from its beginning
    shown.setPageSize(page);
    // A copy, not parsed again: Qt's Markdown reader takes seconds over thousands of emphases.
    m_measure->setPageSize(QSizeF(0, 0));
    m_measure->clear();
    QTextCursor(m_measure).insertFragment(QTextDocumentFragment(&shown));
    m_textHeights.clear();
    m_text->setVisible(!IsEditing() && !markdown.isEmpty());
    m_text->setAccessibleDescription(PlainText());
    BackButton->setEnabled(index > 0);
    NextButton->setEnabled(index + 1 < count);
    updateGeometry();
    Announce();
}

void LessonBar::ShowQuestion(const Question *question, const QString &language)
{
    Questions->ShowQuestion(IsEditing() ? nullptr : question, language);
    m_askedQuestion = question ? question->text.in(language) : QString();
    m_hasQuestion = question != nullptr;
    ShowQuestionNote();
    updateGeometry();
}

// While editing, the step's question shows only by its words above the commands, and the
// command's name says whether it adds one or changes it.
// One line, cut short with an ellipsis where the bar is narrow, so that the commands keep their
// room; the whole question is in its tooltip and its name to a screen reader.
void LessonBar::ShowQuestionNote()
{
    QuestionButton->setText(m_hasQuestion ? tr("Change Question...") : tr("Add Question..."));
    const QString note = m_hasQuestion ? tr("This step asks: %1").arg(m_askedQuestion) : QString();
    const QMargins margins = contentsMargins() + (layout() ? layout()->contentsMargins() : QMargins());
    const int room = std::max(1, width() - margins.left() - margins.right());
    m_questionNote->setText(m_questionNote->fontMetrics().elidedText(note.simplified(), Qt::ElideRight, room));
    m_questionNote->setToolTip(note);
    m_questionNote->setAccessibleName(note);
    m_questionNote->setVisible(IsEditing() && m_hasQuestion);
}

void LessonBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    ChooseButtonForms(width() - contentsMargins().left() - contentsMargins().right());
    if (m_hasQuestion)
        ShowQuestionNote();
}

void LessonBar::ShowWords(const QString &lessonTitle, const QString &stepTitle, const QString &stepText)
{
    // Filling the fields is not an edit of the user's.
    const QSignalBlocker blockLesson(LessonTitleField), blockTitle(StepTitleField), blockText(StepTextField);
    LessonTitleField->setText(lessonTitle);
    StepTitleField->setText(stepTitle);
    StepTextField->setPlainText(stepText);
}

// A screen reader hears the new step: setting the bar's name and description sends their
// change events (AT-SPI's accessible-name and accessible-description property changes).
void LessonBar::Announce()
{
    const QString title = m_title->text();
    setAccessibleName(title.isEmpty() ? tr("Lesson, %1").arg(CounterText())
                                      : tr("Lesson, %1: %2").arg(CounterText(), title));
    setAccessibleDescription(PlainText());
}

QString LessonBar::CounterText() const { return m_counter->text(); }
QString LessonBar::TitleText() const { return m_title->text(); }
QString LessonBar::PlainText() const { return m_text->document()->toPlainText(); }

int LessonBar::heightForWidth(int width) const
{
    return HeightAt(width, TextPointSize());
}

int LessonBar::HeightAt(int width, qreal points) const
{
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right());
    const int spacing = layout()->spacing();
    int height = layout()->itemAt(0)->layout()->heightForWidth(inner) + margins.top() + margins.bottom();
    if (IsEditing()) {
        const int lineHeight = QFontMetrics(StepTextField->font()).lineSpacing();
        height += StepTitleField->sizeHint().height() + 4 * lineHeight + m_editRow->sizeHint().height() + 3 * spacing;
        if (!m_questionNote->isHidden())
            height += m_questionNote->sizeHint().height() + spacing;
    } else {
        // The text as the view lays it out, a scroll bar's width narrower.
        const int textHeight = m_text->isHidden() ? 0 : TextHeight(inner - m_text->verticalScrollBar()->sizeHint().width(), points);
        height += m_title->heightForWidth(inner) + textHeight + 2 * spacing;
        if (!Questions->isHidden())
            height += Questions->heightForWidth(inner) + spacing;
    }
    return height;
}

// Laying a long text out is what costs (a whole second at the limits), so each width and size is
// laid out once per text.
int LessonBar::TextHeight(int width, qreal points) const
{
    width = std::max(1, width);
    const auto known = m_textHeights.find({width, points});
    if (known != m_textHeights.end())
        return known->second;
    // The new font and width cost one layout, not two.
    m_measure->setPageSize(QSizeF(0, 0));
    m_measure->setDefaultFont(Sized(font(), points));
    m_measure->setTextWidth(width);
    const int height = static_cast<int>(std::ceil(m_measure->size().height()));
    m_textHeights.emplace(std::make_pair(width, points), height);
    return height;
}

// From the largest size down, the first that shows the whole text. A smaller size never needs
// more room, so the sizes that fit are the smaller ones: the largest is tried first, as most texts
// fit at it, and the border between the others is found by halving.
int LessonBar::FitWithin(int width, int mostHeight)
{
    ChooseButtonForms(width - contentsMargins().left() - contentsMargins().right());
    const int smallest = qRound((StepTextPoints - SmallestStepTextPoints) / StepTextShrinkPoints);
    const auto pointsAt = [](int shrunk) { return StepTextPoints - shrunk * StepTextShrinkPoints; };
    const auto fits = [&](int shrunk) { return HeightAt(width, pointsAt(shrunk)) <= mostHeight; };
    int chosen = 0;
    if (!fits(0)) {
        int tooLarge = 0;
        chosen = smallest;
        while (chosen - tooLarge > 1) {
            const int middle = (tooLarge + chosen) / 2;
            (fits(middle) ? chosen : tooLarge) = middle;
        }
    }
    SetTextPoints(pointsAt(chosen));
    return std::max(std::min(HeightAt(width, pointsAt(chosen)), mostHeight), LeastHeight(width));
}

// Squeezed below this, the step's title would lie under the buttons: the counter and the buttons
// in their rows, the title whole and one line of the text, which scrolls.
int LessonBar::LeastHeight(int width) const
{
    if (IsEditing())
        return 0;
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right());
    return margins.top() + margins.bottom() + layout()->itemAt(0)->layout()->heightForWidth(inner) +
           layout()->spacing() + m_title->heightForWidth(inner) +
           (m_text->isHidden() ? 0 : layout()->spacing() + m_text->minimumHeight());
}

void LessonBar::SetTextPoints(qreal points)
{
    if (m_text->font().pointSizeF() == points)
        return;
    m_text->setFont(Sized(font(), points));
    m_text->document()->setDefaultFont(m_text->font());
    KeepOneLine();
}

// One whole line: the document's margins above and below it too, or even a one-line text scrolls.
void LessonBar::KeepOneLine()
{
    QTextDocument line;
    line.setDefaultFont(m_text->font());
    line.setDocumentMargin(m_text->document()->documentMargin());
    line.setPlainText(QStringLiteral("Xg"));
    m_text->setMinimumHeight(static_cast<int>(std::ceil(line.size().height())));
}

qreal LessonBar::TextPointSize() const
{
    return m_text->font().pointSizeF();
}

bool LessonBar::ShowsQuestion() const
{
    return !Questions->isHidden();
}
