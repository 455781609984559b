#pragma once

#include <QWidget>

// Creates a control at its place in its parent, in the parent's pixels.
template <typename Control, typename... Args>
Control *Place(QWidget *parent, int left, int top, int width, int height, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setGeometry(left, top, width, height);
    return control;
}

// A label sizes itself to its text, as the panel's labels do.
template <typename Label>
Label *PlaceLabel(QWidget *parent, int left, int top, const QString &text)
{
    auto *label = new Label(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}
