#pragma once

#include <QSlider>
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

// A horizontal track bar with ticks below, stepping by one.
inline QSlider *PlaceTrack(QWidget *parent, int left, int top, int width, int height, int minimum, int maximum,
                           int position, int tickInterval)
{
    auto *track = Place<QSlider>(parent, left, top, width, height, Qt::Horizontal);
    track->setRange(minimum, maximum);
    track->setValue(position);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(tickInterval);
    track->setPageStep(1);
    return track;
}

// A control the models' table names (controls/ModelControls.h): lessons, videos and the command
// line find it by that name.
template <typename Control>
Control *Named(const char *name, Control *control)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
