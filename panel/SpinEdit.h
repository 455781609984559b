#pragma once

#include <QSpinBox>

// A numeric field whose text may hold any digits while it is being edited: the program reads the
// text as it stands, and the field brings it into range only when it loses the focus.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    SpinEdit(int minimum, int maximum, int value, QWidget *parent = nullptr);

    // The text as a whole number; empty or not a number reads as the minimum, a number too long
    // for any field reads as the maximum.
    int TextValue() const;

protected:
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
    int valueFromText(const QString &text) const override;
};

// Reads a field's text: digits only, otherwise fallback; numbers beyond limit read as limit.
int ReadWholeNumber(const QString &text, int fallback, int limit);
