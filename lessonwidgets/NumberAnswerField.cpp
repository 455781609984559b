/*
 * Builds a small form for a numeric answer and judges what is typed into it. ShowNumber stores the
 * expected number and the language and wipes the last verdict; Check, run by Enter or by the
 * button, reads the text in that language's locale and compares it with the stored number. Check
 * depends on what ShowNumber stored, so ShowNumber comes first. Both end with updateGeometry,
 * because the feedback label coming or going changes the height the widget needs.
 */
#include "NumberAnswerField.h"

#include "AnswerFeedback.h"
#include "TypedNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Spacing = 4;
// Room for a number such as -26447.5 and a little more.
constexpr int FieldCharacters = 12;

} // namespace

NumberAnswerField::NumberAnswerField(QWidget *parent) : QWidget(parent)
{
    Field = new QLineEdit(this);
    Field->setMaxLength(40);  // a number and its unit
    UnitLabel = new QLabel(this);
    UnitLabel->setTextFormat(Qt::PlainText);  // the unit comes from a lesson file
    CheckButton = new QPushButton(this);
    // A click does not take the keyboard focus, so a student typing in the field can correct the
    // number at once; Tab still reaches the button.
    CheckButton->setFocusPolicy(Qt::TabFocus);
    Feedback = new QLabel(this);
    Feedback->setTextFormat(Qt::PlainText);
    Feedback->setWordWrap(true);
    Feedback->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing);
    row->addWidget(Field);
    row->addWidget(UnitLabel);
    row->addWidget(CheckButton);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing);
    layout->addLayout(row);
    layout->addWidget(Feedback);

    connect(Field, &QLineEdit::returnPressed, this, &NumberAnswerField::Check);
    connect(CheckButton, &QPushButton::clicked, this, &NumberAnswerField::Check);
}

void NumberAnswerField::ShowNumber(const NumberAnswer &number, const QString &language)
{
    m_number = number;
    m_language = language;
    Field->clear();
    Field->setMinimumWidth(Field->fontMetrics().averageCharWidth() * FieldCharacters);  // in the font it was given
    UnitLabel->setText(number.unit);
    UnitLabel->setVisible(!number.unit.isEmpty());
    Field->setAccessibleName(number.unit.isEmpty() ? tr("Your answer") : tr("Your answer in %1").arg(number.unit));
    // Check leaves its verdict here; without this the next question would open with the old one
    // read out.
    Field->setAccessibleDescription(QString());
    CheckButton->setText(tr("Check"));
    Feedback->clear();
    Feedback->hide();
    updateGeometry();
}

bool NumberAnswerField::Check()
{
    const QLocale locale(m_language);
    const std::optional<double> typed = ReadTypedNumber(Field->text(), locale, m_number.unit);
    if (!typed) {
        // The example goes through the locale to show the decimal sign of the lesson's language,
        // so German gets 7,5.
        ShowFeedback(*Feedback, Verdict::Hint, tr("Type a number, such as %1.").arg(locale.toString(7.5)));
    } else if (m_number.Accepts(*typed)) {
        ShowFeedback(*Feedback, Verdict::Right, tr("Right."));
    } else {
        ShowFeedback(*Feedback, Verdict::Wrong,
                     tr("Not right. The right value is %1, within %2.")
                         .arg(WrittenNumber(m_number.value, m_number.unit, locale),
                              WrittenNumber(m_number.tolerance, m_number.unit, locale)));
    }
    // Heard where the student is, in the field.
    Field->setAccessibleDescription(Feedback->text());
    updateGeometry();
    return typed.has_value();
}
