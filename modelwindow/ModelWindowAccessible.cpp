#include "ModelWindowAccessible.h"

#include "DisplayWindow.h"

#include <QAccessibleWidget>

namespace {

class ModelWindowAccessible : public QAccessibleWidget {
public:
    explicit ModelWindowAccessible(DisplayWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *window = static_cast<const DisplayWindow *>(widget());
        switch (t) {
        // The visible title's frame rate changes every second; a screen reader need not hear it.
        case QAccessible::Name: return window->AccessibleTitle();
        case QAccessible::Description: return window->Description();
        default: break;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *ModelWindowAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("DisplayWindow"))
        return new ModelWindowAccessible(static_cast<DisplayWindow *>(object));
    return nullptr;
}

} // namespace

void InstallModelWindowAccessibility()
{
    static const bool installed = (QAccessible::installFactory(ModelWindowAccessibleFactory), true);
    (void)installed;
}
