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
    if (const PictureCommand *pictures = commandLine.pictureCommand())
        return RenderCommandMain(argc, argv, *pictures, commandLine.requestedLanguage());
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
