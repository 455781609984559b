/*
 * Remembers, for each display kind, the control the user moved last. Watch connects the signal
 * that suits the widget's class to one lambda, which overwrites that kind's entry in m_last with
 * the name and the caption from CaptionOf.
 */
#include "MovedControls.h"

#include "ColorTrackBar.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QSpinBox>

// An accessible name comes first. Otherwise a button gives its text without the mnemonic mark, so
// "&Pause" becomes "Pause", and a group box its title.
QString CaptionOf(QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text().remove(QLatin1Char('&'));
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return {};
}

// The name is kept as a pointer and read at each move, so it must outlive the connections, as a
// literal does. A group's buttons are looked up once, here; ones added later are not watched.
void MovedControls::Watch(DisplayKind kind, const char *name, QWidget *control)
{
    const auto moved = [this, kind, name, control] {
        m_last[static_cast<int>(kind)] = {QLatin1String(name), CaptionOf(control)};
    };
    // Signals the user's hand raises; the automatic deflection and the program's own settings
    // move tracks and fields through setValue, which raises none of them.
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        connect(slider, &QAbstractSlider::actionTriggered, this, moved);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, moved);
    else if (auto *colour = qobject_cast<ColorTrackBar *>(control))
        connect(colour, &ColorTrackBar::PositionChanged, this, moved);
    else if (auto *field = qobject_cast<QSpinBox *>(control))
        connect(field, &QSpinBox::valueChanged, this, [field, moved] {
            // Unlike the other signals, valueChanged also fires on setValue, so the focus has to
            // tell the user's edits from the program's.
            if (field->hasFocus())  // typed, stepped or wheeled by the user
                moved();
        });
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        for (QAbstractButton *item : group->findChildren<QAbstractButton *>())
            connect(item, &QAbstractButton::clicked, this, moved);
}
