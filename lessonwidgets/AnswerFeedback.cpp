/*
 * Fills a label with feedback, colours it by the verdict and makes it visible.
 */
#include "AnswerFeedback.h"

#include <QLabel>

void ShowFeedback(QLabel &label, Verdict verdict, const QString &text)
{
    label.setText(text);
    switch (verdict) {
    case Verdict::Right: label.setStyleSheet(QStringLiteral("color: #1b7a2b;")); break;
    case Verdict::Wrong: label.setStyleSheet(QStringLiteral("color: #b3261e;")); break;
    // The empty sheet clears a colour left by an earlier verdict.
    case Verdict::Hint: label.setStyleSheet(QString()); break;
    }
    label.show();
}
