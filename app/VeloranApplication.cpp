#include "VeloranApplication.h"

#include <QMessageBox>
#include <exception>

VeloranApplication::VeloranApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VeloranApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), tr("An unexpected error occurred."));
    }
    return false;
}
