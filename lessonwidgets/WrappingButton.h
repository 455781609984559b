#pragma once

#include <QPushButton>

class QTextLayout;

// A push button whose words take as many lines as its width needs instead of being cut off at
// both ends; a word longer than a line breaks where the line ends. Words that fit on one line
// look as on any button.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the words go in a button of that width; one line high.
    QRect TextArea(int width) const;
    // The words laid out in lines of that width; returns their height.
    qreal LayOut(QTextLayout &layout, int width) const;
};
