/*
 * Recognises text inputs by their widget class, where line edits and spin boxes count even when
 * read-only, the multi-line editors only while editable, and null not at all.
 */
#include "TextInput.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool TakesTyping(const QWidget *widget)
{
    if (!widget)
        return false;
    const auto *textEdit = qobject_cast<const QTextEdit *>(widget);
    const auto *plainEdit = qobject_cast<const QPlainTextEdit *>(widget);
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           (textEdit && !textEdit->isReadOnly()) || (plainEdit && !plainEdit->isReadOnly());
}
