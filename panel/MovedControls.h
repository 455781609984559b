#pragma once

#include "DisplayKind.h"

#include <QObject>
#include <QString>
#include <array>

class QWidget;

// What the panel calls a control: its name to assistive technology, or its words.
QString CaptionOf(QWidget *control);

// The named control of each model that the user moved last: what a recording steps through.
// Only the user's own moves count, not the automatic deflection's or a view button's.
class MovedControls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Moved {
        QString name;     // as ControlsOf names it
        QString caption;  // as the panel shows it
    };

    void Watch(DisplayKind kind, const char *name, QWidget *control);
    // Empty names until the user moves one of the model's controls.
    Moved LastMoved(DisplayKind kind) const { return m_last[static_cast<int>(kind)]; }

private:
    std::array<Moved, 3> m_last;
};
