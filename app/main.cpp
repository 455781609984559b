/*
 * Starts the program, or answers a command line that needs no window. Picture commands and plain
 * answers return early; otherwise the surface format and style are chosen, the application object
 * is made, and the preferences, language and main window follow in that order. One QSettings
 * object serves the whole run, from reading the preferences to writing the window's placement at
 * the end.
 */
#include "CommandLine.h"
#include "FirstPaintReport.h"
#include "Language.h"
#include "LessonController.h"
#include "Preferences.h"
#include "ProgramIcon.h"
#include "QtThreadFuture.h"
#include "RememberedPlaces.h"
#include "RenderCommand.h"
#include "SettingsForm.h"
#include "SurfaceFormat.h"
#include "VeloranApplication.h"
#include "WrittenFiles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <QSettings>
#include <future>
#include <vector>

int main(int argc, char **argv)
{
    SetProgramNames();
    const CommandLine commandLine(ArgumentsOf(argc, argv));
    if (!commandLine.startsProgram())
        PrintToStartingConsole();
    if (const PictureCommand *pictures = commandLine.pictureCommand())
        return RenderCommandMain(argc, argv, *pictures, commandLine.requestedLanguage());
    if (!commandLine.startsProgram()) {
        const QCoreApplication application(argc, argv);  // answers need no display
        return commandLine.answer();
    }
    UseVeloranSurfaceFormat();
    PreferFusionStyle();
    VeloranApplication application(argc, argv);
    // The icon's pictures are read meanwhile; the window needs them only when it shows.
    std::future<std::vector<QImage>> iconImages = OnQtThread<std::vector<QImage>>(ProgramIconImages);
    // A QSettings made without arguments finds its store by the program's names, so
    // SetProgramNames has to run earlier.
    QSettings settings;
    const Preferences remembered = ReadPreferences(settings);
    // --lang and --colours speak for this run only: the page shows them, the file keeps the
    // remembered choices.
    Preferences shown = remembered;
    if (!commandLine.requestedLanguage().isEmpty())
        shown.language = ChooseLanguage(commandLine.requestedLanguage(), QLocale::system());
    shown.colours = commandLine.requestedColours().value_or(remembered.colours);
    InstallLanguage(application, StartLanguage(commandLine.requestedLanguage(), remembered.language, QLocale::system()));
    TSettingsForm settingsForm;
    settingsForm.ShowPreferences(shown, remembered);
    // The writer keeps a reference to settings, which is declared before the form and so outlives
    // it.
    settingsForm.SetPreferenceWriter([&settings](const Preferences &chosen) { return WritePreferences(settings, chosen); });
    // Waits here if the pictures aren't read yet.
    application.setWindowIcon(ProgramIcon(iconImages.get()));
    RememberFolders(settings, WrittenFiles::Instance());
    settingsForm.RestorePlacement(ReadWindowPlacement(settings));
    ReportFirstPaintWhenAsked(settingsForm);
    settingsForm.show();
    // Runs once exec handles events, with the window already shown; lesson is copied because it
    // ends with this if.
    if (const QString lesson = commandLine.lessonFile(); !lesson.isEmpty())
        QTimer::singleShot(0, &settingsForm, [&settingsForm, lesson] { settingsForm.Lessons().OpenLessonFile(lesson); });
    const int status = application.exec();
    WriteWindowPlacement(settings, settingsForm.PlacementToRemember());
    return status;
}
