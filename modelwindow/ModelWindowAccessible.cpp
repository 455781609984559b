/*
 * Gives Qt's accessibility layer an interface for model windows that asks the window for its name
 * and description each time they are read. Qt calls the installed factory with a class name and an
 * object; for anything but a DisplayWindow that is also a DescribedWindow it returns null, which
 * leaves the object to other factories.
 */
#include "ModelWindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

class ModelWindowAccessible : public QAccessibleWidget {
public:
    ModelWindowAccessible(QWidget *widget, const DescribedWindow &window)
        : QAccessibleWidget(widget, QAccessible::Window), m_window(window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // The visible title's frame rate changes every second; a screen reader need not hear it.
        case QAccessible::Name: return m_window.AccessibleTitle();
        case QAccessible::Description: return m_window.Description();
        default: break;
        }
        return QAccessibleWidget::text(t);
    }

private:
    const DescribedWindow &m_window;
};

QAccessibleInterface *ModelWindowAccessibleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("DisplayWindow"))
        return nullptr;
    // DescribedWindow is no QObject, so this sideways cast to another base needs dynamic_cast.
    const auto *window = dynamic_cast<const DescribedWindow *>(object);
    return window ? new ModelWindowAccessible(static_cast<QWidget *>(object), *window) : nullptr;
}

} // namespace

void InstallModelWindowAccessibility()
{
    // The static's initialiser runs once, so later calls add no second factory.
    static const bool installed = (QAccessible::installFactory(ModelWindowAccessibleFactory), true);
    (void)installed;
}
