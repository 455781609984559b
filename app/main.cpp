#include "CommandLine.h"
#include "Language.h"
#include "ProgramIcon.h"
#include "RenderCommand.h"
#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char **argv)
{
    const CommandLine commandLine(ArgumentsOf(argc, argv));
    if (!commandLine.startsProgram())
        PrintToStartingConsole();
    if (const RenderRequest *picture = commandLine.renderRequest())
        return RenderCommandMain(argc, argv, *picture, commandLine.requestedLanguage());
    if (!commandLine.startsProgram()) {
        const QCoreApplication application(argc, argv);  // answers need no display
        return commandLine.answer();
    }
    UseVeloranSurfaceFormat();
    VeloranApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Veloran"));
    application.setWindowIcon(ProgramIcon());
    InstallLanguage(application, ChooseLanguage(commandLine.requestedLanguage(), QLocale::system()));
    TSettingsForm settingsForm;
    settingsForm.show();
    return application.exec();
}
