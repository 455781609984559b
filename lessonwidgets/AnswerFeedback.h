#pragma once

#include <QString>

class QLabel;

// What a student is told after answering, in the colour of its verdict: green when right, red
// when not, the text's own colour for a hint that is neither.
enum class Verdict { Right, Wrong, Hint };
void ShowFeedback(QLabel &label, Verdict verdict, const QString &text);
