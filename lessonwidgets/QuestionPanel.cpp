/*
 * Shows one question at a time and gives the verdict on the answer chosen. ShowQuestion copies the
 * question, forgets the last choice and fills the buttons; a click or a call of Choose then moves
 * the choice, marks the buttons concerned and shows the feedback. A question with a number is
 * handed to the number field, which judges it by itself. ColumnsFor decides between one and two
 * columns both for placing the buttons and for heightForWidth, so that the height asked for
 * follows the same rule as the rows.
 */
#include "QuestionPanel.h"

#include "AnswerFeedback.h"
#include "NumberAnswerField.h"
#include "SizedFont.h"
#include "WrappingButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qreal QuestionPoints = 15;
constexpr qreal AnswerPoints = 14;
constexpr int Spacing = 4;

} // namespace

QuestionPanel::QuestionPanel(QWidget *parent) : QWidget(parent)
{
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);  // the words come from a lesson file
    m_text->setWordWrap(true);
    m_text->setFont(Sized(font(), QuestionPoints, true));
    m_feedback = new QLabel(this);
    m_feedback->setTextFormat(Qt::PlainText);
    m_feedback->setWordWrap(true);
    m_feedback->setFont(Sized(font(), AnswerPoints));

    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(Spacing);
    // The buttons are made once and used again for each question; ShowQuestion changes only their
    // words and whether they show. The lambda copies i, so each button keeps its own index.
    for (int i = 0; i < MostShown; ++i) {
        auto *button = new WrappingButton(this);
        button->setFont(Sized(font(), AnswerPoints));
        // However long an answer, it never widens the bar: it takes more lines.
        QSizePolicy buttonPolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        buttonPolicy.setHeightForWidth(true);
        button->setSizePolicy(buttonPolicy);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(i); });
        m_answers[i] = button;
    }

    m_number = new NumberAnswerField(this);
    m_number->setFont(Sized(font(), AnswerPoints));
    m_number->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(Spacing);
    layout->addWidget(m_text);
    layout->addLayout(m_grid);
    layout->addWidget(m_number);
    layout->addWidget(m_feedback);
    // Always its whole height: the step's text gives way, never the answers.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // m_columns starts at 0, so this call gets past the early return and puts the buttons in the
    // grid for the first time.
    PlaceAnswers(2);
    hide();
}

// Two answers a row where every answer's words fit half the width, else one a row.
int QuestionPanel::ColumnsFor(int width) const
{
    if (!m_question)
        return 2;
    const int half = (width - Spacing) / 2;
    for (int i = 0; i < static_cast<int>(m_question->answers.size()) && i < MostShown; ++i) {
        const QPushButton *button = m_answers[i];
        // Four average characters are added for the button's frame and padding. At width 404 a
        // half is 200; words 170 wide with characters of 8 need 202, so every answer gets a row of
        // its own. The button's text includes the prefix from Mark, which is why ShowQuestion
        // marks the buttons before asking for the columns.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4 * button->fontMetrics().averageCharWidth();
        if (needed > half)
            return 1;
    }
    return 2;
}

void QuestionPanel::PlaceAnswers(int columns)
{
    // Each resize comes through here, and most leave the columns as they were.
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (int i = 0; i < MostShown; ++i)
        m_grid->removeWidget(m_answers[i]);
    // Index 2 goes to row 1, column 0 with two columns, and to row 2 with one.
    for (int i = 0; i < MostShown; ++i)
        m_grid->addWidget(m_answers[i], i / columns, i % columns);
}

void QuestionPanel::resizeEvent(QResizeEvent *event)
{
    PlaceAnswers(ColumnsFor(width()));
    QWidget::resizeEvent(event);
}

void QuestionPanel::ShowQuestion(const Question *question, const QString &language)
{
    // A copy is kept, so the caller's question need not outlive this call.
    m_question = question ? std::optional<Question>(*question) : std::nullopt;
    m_language = language;
    // Must come before Mark, or the old choice would put its tick or cross on an answer of the new
    // question.
    m_chosen = -1;
    setVisible(question != nullptr);
    if (!question)
        return;
    m_text->setText(question->text.in(language));
    for (int i = 0; i < MostShown; ++i) {
        const bool shown = i < static_cast<int>(question->answers.size());
        m_answers[i]->setVisible(shown);
        // Mark reads the answer at its index unchecked, so buttons without an answer are only
        // hidden.
        if (shown)
            Mark(i);
    }
    if (question->number)
        m_number->ShowNumber(*question->number, language);
    m_number->setVisible(question->number.has_value());
    m_feedback->clear();
    m_feedback->hide();
    PlaceAnswers(ColumnsFor(width()));
    updateGeometry();
}

bool QuestionPanel::Choose(int index)
{
    // With three answers, index 3 ends here and the earlier choice stays marked.
    if (!m_question || index < 0 || index >= static_cast<int>(m_question->answers.size()))
        return false;
    // The choice has to move before the old button is marked again: Mark compares with m_chosen,
    // and only then takes the sign off that button. Choosing the same answer twice just marks it
    // twice.
    const int before = m_chosen;
    m_chosen = index;
    if (before >= 0)
        Mark(before);
    Mark(index);
    const Answer &answer = m_question->answers[index];
    const QString verdict = answer.right ? tr("Right.") : tr("Not right.");
    const QString feedback = answer.feedback.in(m_language);
    ShowFeedback(*m_feedback, answer.right ? Verdict::Right : Verdict::Wrong,
                 feedback.isEmpty() ? verdict : verdict + QLatin1Char(' ') + feedback);
    updateGeometry();
    return true;
}

// "1  Heat", and for the chosen answer its verdict in front, in words too for screen readers.
void QuestionPanel::Mark(int index)
{
    const Answer &answer = m_question->answers[index];
    const QString words = answer.text.in(m_language);
    QString prefix = QString::number(index + 1) + QStringLiteral("  ");
    QString description;
    if (index == m_chosen) {
        // The sign goes in front of the number, which stays visible because it is also the
        // answer's key.
        prefix = (answer.right ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) + prefix;
        description = answer.right ? tr("chosen, right") : tr("chosen, not right");
    }
    QPushButton *button = m_answers[index];
    button->setText(prefix + words);
    // Number and sign are left out of the name, so a screen reader says the words alone. The
    // description is set even when empty, which clears the verdict of an earlier choice.
    button->setAccessibleName(words);
    button->setAccessibleDescription(description);
}

QString QuestionPanel::FeedbackText() const
{
    // isVisible is also false while the panel or its window is hidden, so there is no text then.
    // heightForWidth asks isHidden instead, to measure correctly before anything is on screen.
    return m_feedback->isVisible() ? m_feedback->text() : QString();
}

int QuestionPanel::heightForWidth(int width) const
{
    const int shown = m_question ? std::min(static_cast<int>(m_question->answers.size()), MostShown) : 0;
    const int columns = ColumnsFor(width);
    // Rounds up: three answers in two columns give (3 + 1) / 2 = 2 rows, and no answers give 0.
    const int rows = (shown + columns - 1) / columns;
    // At width 304 two columns get (304 - 4) / 2 = 150 each; a single column gets the whole width.
    const int columnWidth = (width - (columns - 1) * Spacing) / columns;
    int answersHeight = std::max(0, rows - 1) * Spacing;
    for (int row = 0; row < rows; ++row) {
        int rowHeight = 0;
        for (int i = row * columns; i < std::min(shown, (row + 1) * columns); ++i)
            rowHeight = std::max(rowHeight, m_answers[i]->heightForWidth(columnWidth));
        answersHeight += rowHeight;
    }
    const QMargins margins = layout()->contentsMargins();
    // The one Spacing is the gap below the question's words, whether answers or the number field
    // follow, so the field's height is added below without another.
    int height = margins.top() + margins.bottom() + m_text->heightForWidth(width) + Spacing + answersHeight;
    if (!m_number->isHidden())  // its layout's height: its feedback wraps
        height += m_number->hasHeightForWidth() ? m_number->heightForWidth(width) : m_number->sizeHint().height();
    if (!m_feedback->isHidden())
        height += Spacing + m_feedback->heightForWidth(width);
    return height;
}
