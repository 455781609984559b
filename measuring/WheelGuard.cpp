#include "WheelGuard.h"

#include <QEvent>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Ignored, the wheel goes on to the widgets around it: the page's scroll area.
        event->ignore();
        return true;
    }
};

} // namespace

void ScrollPastUnlessFocused(QWidget *field)
{
    // Without this, the first turn of the wheel would give it the focus.
    field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(new WheelGuard(field));
}
