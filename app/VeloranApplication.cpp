#include "VeloranApplication.h"

#include "PlainMessage.h"

#include <exception>

// The panel's fixed layout fits Fusion's margins on every system; Windows' own style clips
// "Fullscreen" and "Perspektive". Qt reads the variable only when no -style is given.
void PreferFusionStyle()
{
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
}

VeloranApplication::VeloranApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VeloranApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowPlainMessage(activeWindow(), QMessageBox::Critical, applicationName(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowPlainMessage(activeWindow(), QMessageBox::Critical, applicationName(), tr("An unexpected error occurred."));
    }
    return false;
}
