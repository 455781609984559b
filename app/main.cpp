#include "SettingsForm.h"
#include "SurfaceFormat.h"

#include <QApplication>

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QApplication application(argc, argv);
    TSettingsForm settingsForm;
    settingsForm.show();
    return application.exec();
}
