#include "RenderCommand.h"
#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"

int main(int argc, char **argv)
{
    if (AsksForRender(argc, argv))
        return RenderCommandMain(argc, argv);
    UseVeloranSurfaceFormat();
    VeloranApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Veloran"));
    TSettingsForm settingsForm;
    settingsForm.show();
    return application.exec();
}
