/*
 * Fills a form from an existing question, or leaves it blank for a new one, and turns the fields
 * back into a question on OK. The override of accept starts from a copy of the original, puts the
 * typed words into it for one language, and has the whole checked before it becomes the result. A
 * problem is shown in the label and the dialog stays open. The remove button takes a path of its
 * own, past the checks, and leaves the result empty. The result is also empty before the dialog
 * ends and after Cancel, so it means removal only after Accepted.
 */
#include "QuestionDialog.h"

#include "LessonLimits.h"
#include "LessonPlayer.h"
#include "TypedNumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(QWidget *parent, std::optional<Question> question, const QString &language)
    : QDialog(parent), m_original(std::move(question)), m_language(language)
{
    setWindowTitle(tr("Question"));
    // The fields are made without a parent; the layouts they are added to hand them to the dialog
    // or to one of its two row widgets, which then own them.
    QuestionField = new QLineEdit;
    QuestionField->setMaxLength(MostQuestionCharacters);
    QuestionField->setAccessibleName(tr("Question"));
    QuestionField->setPlaceholderText(tr("What should the class think about?"));

    auto *rows = new QGridLayout;
    rows->addWidget(new QLabel(tr("Answers")), 0, 0);
    rows->addWidget(new QLabel(tr("What a student who chooses it is told")), 0, 2);
    // Index i ties the three arrays to answer i of the question. Grid row 0 holds the headings, so
    // answer 0 stands in grid row 1.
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
    // Spare width is shared 2 to 3 between answers and feedback; the tick boxes between them get
    // none.
    rows->setColumnStretch(0, 2);
    rows->setColumnStretch(2, 3);

    NumberBox = new QCheckBox(tr("The class types a number"));
    ValueField = new QLineEdit;
    ValueField->setAccessibleName(tr("Right value"));
    ToleranceField = new QLineEdit;
    ToleranceField->setAccessibleName(tr("Tolerance"));
    ToleranceField->setToolTip(tr("A number this close to the right value counts as right."));
    UnitField = new QLineEdit;
    UnitField->setMaxLength(MostUnitCharacters);
    UnitField->setAccessibleName(tr("Unit"));
    UnitField->setPlaceholderText(tr("e.g. mm"));
    auto *numberForm = new QFormLayout;
    numberForm->addRow(tr("Right value"), ValueField);
    numberForm->addRow(tr("Tolerance"), ToleranceField);
    numberForm->addRow(tr("Unit"), UnitField);
    auto *numberRows = new QWidget;
    numberRows->setLayout(numberForm);
    auto *answerRows = new QWidget;
    answerRows->setLayout(rows);
    // The two halves exclude each other: ticking the box disables the answers and enables the
    // number. Text in the disabled half stays in its fields, so unticking brings it back into use.
    const auto showForm = [answerRows, numberRows](bool number) {
        answerRows->setEnabled(!number);
        numberRows->setEnabled(number);
    };
    connect(NumberBox, &QCheckBox::toggled, this, showForm);
    // toggled is sent only on a change, so the unticked start has to be applied by hand. The
    // connection is made before the fields are filled, so that setChecked(true) below switches the
    // halves over.
    showForm(false);

    if (m_original) {
        QuestionField->setText(TextIn(m_original->text, language));
        if (const std::optional<NumberAnswer> &number = m_original->number) {
            const QLocale locale(language);
            NumberBox->setChecked(true);
            // The unit has a field of its own, so the number is written with an empty one.
            ValueField->setText(WrittenNumber(number->value, QString(), locale));
            ToleranceField->setText(WrittenNumber(number->tolerance, QString(), locale));
            UnitField->setText(number->unit);
        }
        // Stops at the shorter of the two: a question with two answers leaves the later rows
        // blank, and a longer list cannot run past the field arrays.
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
    // A button with this role sends neither accepted nor rejected from the box, so it needs its
    // own connection below.
    RemoveButton = buttons->addButton(tr("Remove Question"), QDialogButtonBox::DestructiveRole);
    RemoveButton->setVisible(m_original.has_value());
    connect(buttons, &QDialogButtonBox::accepted, this, &QuestionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(RemoveButton, &QPushButton::clicked, this, [this] {
        m_result.reset();
        // The base class's accept is called to pass by the checks of the override: it does not
        // matter what the fields hold when the question goes.
        QDialog::accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(QuestionField);
    layout->addWidget(answerRows);
    layout->addWidget(NumberBox);
    layout->addWidget(numberRows);
    layout->addWidget(ProblemLabel);
    layout->addWidget(buttons);
    resize(760, sizeHint().height());
}

void QuestionDialog::accept()
{
    // Starting from the original keeps what the form does not show, above all the words in other
    // languages.
    Question question = m_original.value_or(Question{});
    SetTextIn(question.text, m_language, QuestionField->text().trimmed());
    std::vector<Answer> answers;
    for (int i = 0; i < Rows; ++i) {
        // Row i continues original answer i, so the answer keeps its translations; a row past the
        // original list starts blank. The loop still reads question.answers, which is why the new
        // answers are gathered in a separate vector.
        Answer answer = i < static_cast<int>(question.answers.size()) ? question.answers[i] : Answer{};
        SetTextIn(answer.text, m_language, AnswerFields[i]->text().trimmed());
        SetTextIn(answer.feedback, m_language, FeedbackFields[i]->text().trimmed());
        answer.right = RightBoxes[i]->isChecked();
        // A row left empty in every language is no answer.
        if (!answer.text.byLanguage.isEmpty() || !answer.feedback.byLanguage.isEmpty())
            answers.push_back(std::move(answer));
    }
    question.answers = std::move(answers);
    QString problem;
    // Drops the number copied from the original, so that unticking the box really turns the
    // question into one with answers.
    question.number.reset();
    if (NumberBox->isChecked()) {
        // Answers typed before the box was ticked are left out here, along with their
        // translations.
        question.answers.clear();
        question.number = TypedNumber(problem);
    }

    // A problem found by TypedNumber is kept as it is. The question then has neither answers nor a
    // number, and checking it could put a less exact message in its place.
    const QuestionFault fault = problem.isEmpty() ? FindQuestionFault(question) : QuestionFault{};
    switch (fault.kind) {
    case QuestionFault::None: break;
    case QuestionFault::AnswerCount: problem = tr("Give two to four answers."); break;
    case QuestionFault::EmptyQuestion: problem = tr("Type the question."); break;
    case QuestionFault::EmptyAnswer: problem = tr("An answer has feedback but no words of its own."); break;
    case QuestionFault::NoRightAnswer: problem = tr("Tick at least one answer as right."); break;
    case QuestionFault::AnswersAndNumber: break;  // the form gives one of them
    case QuestionFault::BadNumber: problem = tr("The tolerance cannot be below 0."); break;
    }
    if (!problem.isEmpty()) {
        ProblemLabel->setText(problem);
        ProblemLabel->show();
        // Returning without QDialog::accept keeps the dialog open with everything as typed, and
        // m_result untouched.
        return;
    }
    m_result = std::move(question);
    QDialog::accept();
}

// Reports one failure at a time, the value before the tolerance. Only whether both can be read is
// decided here; a tolerance below 0 is left to the fault check in accept.
std::optional<NumberAnswer> QuestionDialog::TypedNumber(QString &problem) const
{
    const QLocale locale(m_language);
    const QString unit = UnitField->text().trimmed();
    const std::optional<double> value = ReadTypedNumber(ValueField->text(), locale, unit);
    const std::optional<double> tolerance = ReadTypedNumber(ToleranceField->text(), locale, unit);
    if (!value)
        problem = tr("Type the right value as a number, such as %1.").arg(locale.toString(7.5));
    else if (!tolerance)
        problem = tr("Type the tolerance as a number, such as %1; 0 takes the value alone.").arg(locale.toString(0.3));
    // The text doubles as the sign of failure, so it must be empty on entry: a message left in it
    // would reject two good numbers.
    if (!problem.isEmpty())
        return std::nullopt;
    return NumberAnswer{*value, *tolerance, unit};
}
