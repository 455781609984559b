#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    VeloranApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Veloran"));
    TSettingsForm settingsForm;
    settingsForm.show();
    return application.exec();
}
