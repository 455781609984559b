/*
 * Shows one question with its answers as buttons and gives a verdict when one is chosen. The
 * constructor makes a fixed set of buttons and hides the panel; ShowQuestion stores the question
 * and language and shows as many buttons as there are answers. Choose then writes the feedback and
 * has Mark relabel the buttons, both working from that stored question, so it must be set first. A
 * user may choose again, and the last choice counts.
 */
#include "QuestionPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal QuestionPoints = 15;
constexpr qreal AnswerPoints = 14;

QFont Sized(QFont font, qreal points, bool bold = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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

    auto *answers = new QGridLayout;
    answers->setContentsMargins(0, 0, 0, 0);
    answers->setSpacing(4);
    for (int i = 0; i < MostShown; ++i) {
        auto *button = new QPushButton(this);
        button->setFont(Sized(font(), AnswerPoints));
        // However long an answer, it never widens the bar.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Reached with the Tab key only: a mouse click on an answer leaves the keyboard focus
        // where it was.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(i); });
        // Two columns, filled row by row: index 3 lands in row 1, column 1.
        answers->addWidget(button, i / 2, i % 2);
        m_answers[i] = button;
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_text);
    layout->addLayout(answers);
    layout->addWidget(m_feedback);
    // Always its whole height: the step's text gives way, never the answers.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    hide();
}

void QuestionPanel::ShowQuestion(const Question *question, const QString &language)
{
    // The panel keeps its own copy, so the caller's question need not outlive this call.
    m_question = question ? std::optional<Question>(*question) : std::nullopt;
    m_language = language;
    // Reset before the buttons are marked, or an answer of the new question would carry the old
    // choice's verdict.
    m_chosen = -1;
    setVisible(question != nullptr);
    if (!question)
        return;
    m_text->setText(question->text.in(language));
    for (int i = 0; i < MostShown; ++i) {
        const bool shown = i < static_cast<int>(question->answers.size());
        m_answers[i]->setVisible(shown);
        if (shown)
            Mark(i);
    }
    m_feedback->clear();
    m_feedback->hide();
    updateGeometry();
}

// Returns false and changes nothing when no question is shown or the index is outside its answers.
bool QuestionPanel::Choose(int index)
{
    if (!m_question || index < 0 || index >= static_cast<int>(m_question->answers.size()))
        return false;
    const int before = m_chosen;
    m_chosen = index;
    // The earlier choice is relabelled after m_chosen has moved on, which takes its tick or cross
    // away.
    if (before >= 0)
        Mark(before);
    Mark(index);
    const Answer &answer = m_question->answers[index];
    const QString verdict = answer.right ? tr("Right.") : tr("Not right.");
    const QString feedback = answer.feedback.in(m_language);
    m_feedback->setText(feedback.isEmpty() ? verdict : verdict + QLatin1Char(' ') + feedback);
    m_feedback->setStyleSheet(answer.right ? QStringLiteral("color: #1b7a2b;") : QStringLiteral("color: #b3261e;"));
    m_feedback->show();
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
        prefix = (answer.right ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) + prefix;
        description = answer.right ? tr("chosen, right") : tr("chosen, not right");
    }
    QPushButton *button = m_answers[index];
    button->setText(prefix + words);
    // The name is the bare answer, without number or symbol; the verdict goes into the
    // description.
    button->setAccessibleName(words);
    button->setAccessibleDescription(description);
}

QString QuestionPanel::FeedbackText() const
{
    // A label also counts as invisible while a parent is hidden, so the text is empty then too.
    return m_feedback->isVisible() ? m_feedback->text() : QString();
}

int QuestionPanel::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}
