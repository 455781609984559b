#include "Language.h"
#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    VeloranApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Veloran"));
    if (!InstallLanguageFromArguments(application))
        return 2;
    TSettingsForm settingsForm;
    settingsForm.show();
    return application.exec();
}
