#include "QuestionDialog.h"

#include "LessonLimits.h"
#include "LessonPlayer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(QWidget *parent, std::optional<Question> question, const QString &language)
    : QDialog(parent), m_original(std::move(question)), m_language(language)
{
    setWindowTitle(tr("Question"));
    QuestionField = new QLineEdit;
    QuestionField->setMaxLength(MostQuestionCharacters);
    QuestionField->setAccessibleName(tr("Question"));
    QuestionField->setPlaceholderText(tr("What should the class think about?"));

    auto *rows = new QGridLayout;
    rows->addWidget(new QLabel(tr("Answers")), 0, 0);
    rows->addWidget(new QLabel(tr("What a student who chooses it is told")), 0, 2);
    for (int i = 0; i < Rows; ++i) {
        AnswerFields[i] = new QLineEdit;
        AnswerFields[i]->setMaxLength(MostAnswerCharacters);
        AnswerFields[i]->setAccessibleName(tr("Answer %1").arg(i + 1));
        RightBoxes[i] = new QCheckBox(tr("Right"));
        RightBoxes[i]->setAccessibleName(tr("Answer %1 is right").arg(i + 1));
        FeedbackFields[i] = new QLineEdit;
        FeedbackFields[i]->setMaxLength(MostQuestionCharacters);
        FeedbackFields[i]->setAccessibleName(tr("Feedback on answer %1").arg(i + 1));
        rows->addWidget(AnswerFields[i], i + 1, 0);
        rows->addWidget(RightBoxes[i], i + 1, 1);
        rows->addWidget(FeedbackFields[i], i + 1, 2);
    }
    rows->setColumnStretch(0, 2);
    rows->setColumnStretch(2, 3);

    if (m_original) {
        QuestionField->setText(TextIn(m_original->text, language));
        for (int i = 0; i < Rows && i < static_cast<int>(m_original->answers.size()); ++i) {
            const Answer &answer = m_original->answers[i];
            AnswerFields[i]->setText(TextIn(answer.text, language));
            RightBoxes[i]->setChecked(answer.right);
            FeedbackFields[i]->setText(TextIn(answer.feedback, language));
        }
    }

    ProblemLabel = new QLabel;
    ProblemLabel->setTextFormat(Qt::PlainText);
    ProblemLabel->setWordWrap(true);
    ProblemLabel->setStyleSheet(QStringLiteral("color: #b3261e;"));
    ProblemLabel->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    RemoveButton = buttons->addButton(tr("Remove Question"), QDialogButtonBox::DestructiveRole);
    RemoveButton->setVisible(m_original.has_value());
    connect(buttons, &QDialogButtonBox::accepted, this, &QuestionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(RemoveButton, &QPushButton::clicked, this, [this] {
        m_result.reset();
        QDialog::accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(QuestionField);
    layout->addLayout(rows);
    layout->addWidget(ProblemLabel);
    layout->addWidget(buttons);
    resize(760, sizeHint().height());
}

void QuestionDialog::accept()
{
    Question question = m_original.value_or(Question{});
    SetTextIn(question.text, m_language, QuestionField->text().trimmed());
    std::vector<Answer> answers;
    for (int i = 0; i < Rows; ++i) {
        Answer answer = i < static_cast<int>(question.answers.size()) ? question.answers[i] : Answer{};
        SetTextIn(answer.text, m_language, AnswerFields[i]->text().trimmed());
        SetTextIn(answer.feedback, m_language, FeedbackFields[i]->text().trimmed());
        answer.right = RightBoxes[i]->isChecked();
        // A row left empty in every language is no answer.
        if (!answer.text.byLanguage.isEmpty() || !answer.feedback.byLanguage.isEmpty())
            answers.push_back(std::move(answer));
    }
    question.answers = std::move(answers);

    const QuestionFault fault = FindQuestionFault(question);
    QString problem;
    switch (fault.kind) {
    case QuestionFault::None: break;
    case QuestionFault::AnswerCount: problem = tr("Give two to four answers."); break;
    case QuestionFault::EmptyQuestion: problem = tr("Type the question."); break;
    case QuestionFault::EmptyAnswer: problem = tr("An answer has feedback but no words of its own."); break;
    case QuestionFault::NoRightAnswer: problem = tr("Tick at least one answer as right."); break;
    case QuestionFault::AnswersAndNumber: problem = tr("The question asks for a number: it has no answers to choose."); break;
    case QuestionFault::BadNumber: problem = tr("The number's tolerance cannot be below 0."); break;
    }
    if (!problem.isEmpty()) {
        ProblemLabel->setText(problem);
        ProblemLabel->show();
        return;
    }
    m_result = std::move(question);
    QDialog::accept();
}
