#include "CommandLine.h"
#include "Language.h"
#include "LessonController.h"
#include "ProgramIcon.h"
#include "RenderCommand.h"
#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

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
    if (const QString lesson = commandLine.lessonFile(); !lesson.isEmpty())
        QTimer::singleShot(0, &settingsForm, [&settingsForm, lesson] { settingsForm.Lessons().OpenLessonFile(lesson); });
    return application.exec();
}
