/*
 * Takes the two remembered choices, colour scheme and language, from the settings file through the
 * panel to a finished render. The storage tests write through WritePreferences, then read back
 * through a separate QSettings or as raw bytes, since file text and failed writes matter as much
 * as values. The panel tests give the form a writer of their own, so a click on the check box ends
 * in a temporary file or a list. The last test starts the real program with its configuration
 * folder redirected, which shows how file and command line combine.
 */
#include "../app/PanelFixture.h"

#include "BraunForm.h"
#include "CommandLine.h"
#include "DisplaySurface.h"
#include "FileSizeLimit.h"
#include "Preferences.h"
#include "RenderRequest.h"
#include "SettingsFormat.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Builds the path without creating the file. The folder is deleted along with its QTemporaryDir,
// so the path is of use while that object lives.
QString SettingsFile(const QTemporaryDir &folder)
{
    return folder.filePath(QStringLiteral("veloran.conf"));
}

TEST(Preferences, ReadBackWhatWasWrittenAndTheDefaultForAnythingElse)
{
    QTemporaryDir folder;
    QSettings settings(SettingsFile(folder), QSettings::IniFormat);
    EXPECT_EQ(ReadPreferences(settings), Preferences{}) << "no file";
    const Preferences chosen{ColourScheme::Projector, QStringLiteral("de")};
    WritePreferences(settings, chosen);
    // QSettings objects in one process that share a file see each other's changes at once, so no
    // sync is needed before this read.
    EXPECT_EQ(ReadPreferences(QSettings(SettingsFile(folder), QSettings::IniFormat)), chosen);

    struct Case {
        const char *colours;
        const char *language;
        Preferences expected;
    };
    // Names match exactly and each field is judged alone: "Projector" with a capital falls back to
    // Normal while its "en" is kept, and the overlong language becomes empty without disturbing
    // the colours.
    const Case edited[] = {
        {"projector", "", {ColourScheme::Projector, ""}},
        {"Projector", "en", {ColourScheme::Normal, "en"}},
        {"white", "de", {ColourScheme::Normal, "de"}},
        {"", "de", {ColourScheme::Normal, "de"}},
        {"normal", "a language name far too long to be one", {ColourScheme::Normal, ""}},
    };
    for (const Case &c : edited) {
        // Set key by key, not through WritePreferences, so that the file can hold values no
        // Preferences object could produce.
        settings.setValue(QStringLiteral("colours"), QString::fromLatin1(c.colours));
        settings.setValue(QStringLiteral("language"), QString::fromLatin1(c.language));
        EXPECT_EQ(ReadPreferences(settings), c.expected) << c.colours << " / " << c.language;
    }
}

// Reads the bytes on disk, past anything QSettings holds in memory. A file that cannot be opened
// gives the same empty result as an empty one.
QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file as Qt's own INI format wrote it, with what a later version or a hand may add.
QByteArray WrittenByQt(const QString &fileName, const Preferences &preferences, const QString &more = {})
{
    {
        // The inner block destroys this object, which writes out pending changes, before the file
        // is read below.
        QSettings settings(fileName, QSettings::IniFormat);
        WritePreferences(settings, preferences);
        if (!more.isEmpty()) {
            // One key without a group and one inside the group "later", so that both kinds have to
            // survive.
            settings.setValue(QStringLiteral("notes"), more);
            settings.setValue(QStringLiteral("later/window"), QStringLiteral("wide"));
        }
    }
    return Contents(fileName);
}

// Earlier versions wrote the file with Qt's INI format: the program reads those files and
// writes the same text, which they read in turn.
TEST(SettingsFile, IsTheTextQtsIniFormatWritesEitherWay)
{
    QTemporaryDir folder;
    const QString byQt = folder.filePath(QStringLiteral("qt.conf"));
    const QString ours = folder.filePath(QStringLiteral("ours.conf"));
    // Both files are reused from round to round, so later rounds replace older choices: the second
    // puts an empty language over "en" in qt.conf and over "de" in ours.conf.
    for (const Preferences &chosen : {Preferences{ColourScheme::Projector, QStringLiteral("de")},
                                      Preferences{ColourScheme::Normal, QString()},
                                      Preferences{ColourScheme::Normal, QStringLiteral("pt_BR")}}) {
        const std::string name = NameOf(chosen.colours).toStdString() + " / " + chosen.language.toStdString();
        const QByteArray qtText = WrittenByQt(byQt, chosen, QStringLiteral("kept as it was"));
        EXPECT_EQ(ReadPreferences(QSettings(byQt, SettingsFileFormat())), chosen) << name;
        {
            QSettings settings(ours, SettingsFileFormat());
            // Set before the choices here but after them in WrittenByQt; the texts must match all
            // the same, so the order of setting must not show in the file.
            settings.setValue(QStringLiteral("notes"), QStringLiteral("kept as it was"));
            settings.setValue(QStringLiteral("later/window"), QStringLiteral("wide"));
            ASSERT_TRUE(WritePreferences(settings, chosen)) << name;
        }
        EXPECT_EQ(Contents(ours).toStdString(), qtText.toStdString()) << name;
        const QSettings readByQt(ours, QSettings::IniFormat);
        EXPECT_EQ(ReadPreferences(readByQt), chosen) << name;
        EXPECT_EQ(readByQt.value(QStringLiteral("later/window")).toString(), QStringLiteral("wide")) << name;

        // A choice changed keeps what the program does not write.
        QSettings again(byQt, SettingsFileFormat());
        ASSERT_TRUE(WritePreferences(again, {ColourScheme::Projector, QStringLiteral("en")}));
        const QSettings changed(byQt, QSettings::IniFormat);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(ReadPreferences(changed), (Preferences{ColourScheme::Projector, QStringLiteral("en")})) << name;
        EXPECT_EQ(changed.value(QStringLiteral("notes")).toString(), QStringLiteral("kept as it was")) << name;
        EXPECT_EQ(changed.value(QStringLiteral("later/window")).toString(), QStringLiteral("wide")) << name;
    }
}

TEST(SettingsFile, IsWhereTheProgramKeepsItsChoices)
{
    // Must come before the QSettings below: without arguments it takes its file from the
    // application's names and its format from the default in force.
    SetProgramNames();
    const QSettings program;
    EXPECT_EQ(program.format(), SettingsFileFormat());
    // Only the end of the path is compared, as the folder in front depends on the user's
    // configuration home.
    EXPECT_TRUE(program.fileName().endsWith(QStringLiteral("/Veloran/Veloran.conf"))) << program.fileName().toStdString();
}

// The limit leaves room for Qt's lock file beside the settings, not for the settings themselves;
// a file under 16 KiB waits in Qt's buffer until it is closed.
TEST(SettingsFile, ADiskThatCannotHoldItKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("Veloran.conf"));
    struct Case {
        const char *what;
        int extra;
        rlim_t room;
    };
    // 1000 characters exceed the 512 bytes allowed but fit Qt's buffer, so the error appears as
    // late as the close; 40000 exceed both the buffer and the 16384 bytes allowed, so it can
    // appear during the writing.
    for (const Case &c : {Case{"a small file", 1000, 512}, Case{"a large file", 40000, 16 * 1024}}) {
        // Written anew each round, so the second case does not depend on what the first left
        // behind.
        const QByteArray old = WrittenByQt(fileName, {ColourScheme::Projector, QStringLiteral("de")}, QString(c.extra, QLatin1Char('n')));
        QSettings settings(fileName, SettingsFileFormat());
        bool written = true;
        {
            // The block confines this object to the one write; the checks below run after its
            // destruction.
            FileSizeLimit full(c.room);
            written = WritePreferences(settings, {ColourScheme::Normal, QStringLiteral("en")});
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(Contents(fileName), old) << c.what;
        // Hidden entries are listed too, so a temporary or lock file left behind would fail the
        // comparison.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("Veloran.conf")})
            << c.what;
    }
}

TEST(ColoursOption, NamesASchemeForARenderOnly)
{
    struct Case {
        QStringList arguments;
        bool good;
        std::optional<ColourScheme> colours;
    };
    // Without the option the colours stay nullopt, which differs from Normal: a render can then
    // follow the remembered choice. A misspelt, wrongly capitalised or empty name rejects the
    // whole command.
    const Case cases[] = {
        {{"--colours", "projector"}, true, ColourScheme::Projector},
        {{"--colours", "normal"}, true, ColourScheme::Normal},
        {{}, true, std::nullopt},
        {{"--colours", "Projector"}, false, std::nullopt},
        {{"--colours", "white"}, false, std::nullopt},
        {{"--colours", ""}, false, std::nullopt},
    };
    for (const Case &c : cases) {
        const CommandLine commandLine(QStringList{"veloran", "--render", "tube", "--output", "x.png"} + c.arguments);
        const PictureCommand *pictures = commandLine.pictureCommand();
        // Rejected rows pass this assertion with a null pointer, hence the test before the request
        // is read.
        ASSERT_EQ(pictures != nullptr, c.good) << c.arguments.join(' ').toStdString();
        if (pictures)
            EXPECT_EQ(pictures->requests.at(0).colours, c.colours) << c.arguments.join(' ').toStdString();
    }
    // The program's run takes it too; a bad name is a usage error there as well.
    const CommandLine program({"veloran", "--colours", "projector"});
    EXPECT_TRUE(program.startsProgram());
    EXPECT_EQ(program.requestedColours(), ColourScheme::Projector);
    EXPECT_EQ(CommandLine({"veloran"}).requestedColours(), std::nullopt);
    EXPECT_FALSE(CommandLine({"veloran", "--colours", "white"}).startsProgram());
}

// What the model window shows: its frame's corner is background.
QRgb WindowBackground(TBraunForm &window)
{
    // Needs an open model window, so callers click SpeedButton1 and assert form->BraunForm first.
    return window.Surface()->grabFramebuffer().pixel(2, 2);
}

using ProjectorCheckBox = PanelTest;

TEST_F(ProjectorCheckBox, AbsentSettingsGiveTheNormalColours)
{
    EXPECT_FALSE(form->ProjectorColoursCheck->isChecked());
    // Entry 0 stands for the system's language.
    EXPECT_EQ(form->LanguageBox->currentIndex(), 0);
    EXPECT_EQ(form->CurrentTubeOptions().colours, ColourScheme::Normal);
    EXPECT_EQ(form->CurrentLcdOptions().colours, ColourScheme::Normal);
    EXPECT_EQ(form->CurrentPlasmaOptions().colours, ColourScheme::Normal);
    Click(form->SpeedButton1);
    Settle(100);
    ASSERT_TRUE(form->BraunForm);
    EXPECT_EQ(WindowBackground(*form->BraunForm), qRgb(0, 0, 0));
}

TEST_F(ProjectorCheckBox, TurnsTheOpenWindowWhiteAndIsRemembered)
{
    QTemporaryDir folder;
    QSettings settings(SettingsFile(folder), QSettings::IniFormat);
    // The writer holds settings by reference while the form belongs to the fixture, so no choice
    // may be made on the form once this body has ended.
    form->SetPreferenceWriter([&settings](const Preferences &chosen) { return WritePreferences(settings, chosen); });
    Click(form->SpeedButton1);
    Settle(100);
    ASSERT_TRUE(form->BraunForm);

    // As assistive technology finds and ticks it.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form->ProjectorColoursCheck);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Projector Colours"));
    ASSERT_NE(box->actionInterface(), nullptr);
    // Goes through the accessibility interface instead of a mouse click, and must reach the window
    // and the file just the same.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    Settle(100);
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(WindowBackground(*form->BraunForm), qRgb(255, 255, 255));
    EXPECT_EQ(ReadPreferences(QSettings(SettingsFile(folder), QSettings::IniFormat)).colours, ColourScheme::Projector);

    // The way back is tested on the same open window, which has to change colour without being
    // reopened.
    form->ProjectorColoursCheck->click();
    Settle(100);
    EXPECT_EQ(WindowBackground(*form->BraunForm), qRgb(0, 0, 0));
    EXPECT_EQ(ReadPreferences(QSettings(SettingsFile(folder), QSettings::IniFormat)).colours, ColourScheme::Normal);
}

TEST_F(ProjectorCheckBox, AChoiceTheDiskCannotHoldIsReportedAndTheFileKept)
{
    QTemporaryDir folder;
    // The notes alone are longer than the 512 bytes allowed later, so rewriting the file cannot
    // succeed.
    const QByteArray old = WrittenByQt(SettingsFile(folder), {}, QString(1000, QLatin1Char('n')));
    QSettings settings(SettingsFile(folder), SettingsFileFormat());
    form->SetPreferenceWriter([&settings](const Preferences &chosen) { return WritePreferences(settings, chosen); });
    QString message;
    // Set up before the click because the box opens during it; message is read as soon as the
    // click has returned.
    WhenModal<QMessageBox>([&message](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    {
        FileSizeLimit full(512);
        form->ProjectorColoursCheck->click();
    }
    EXPECT_EQ(message.toStdString(),
              "Your choice could not be remembered: the settings file could not be written. Is the disk full?");
    EXPECT_EQ(Contents(SettingsFile(folder)), old);
    EXPECT_TRUE(form->ProjectorColoursCheck->isChecked()) << "the choice holds for this run";
}

TEST_F(ProjectorCheckBox, ShowingWritesNothingAndARunsOverrideIsNotRemembered)
{
    std::vector<Preferences> written;
    // Records each call instead of saving, so the test can count writes as well as see their
    // values.
    form->SetPreferenceWriter([&written](const Preferences &chosen) {
        written.push_back(chosen);
        return true;
    });
    const Preferences remembered{ColourScheme::Normal, QString()};
    // The first argument is what the controls show in this run, the second what later writes start
    // from.
    form->ShowPreferences({ColourScheme::Projector, QStringLiteral("en")}, remembered);
    EXPECT_TRUE(form->ProjectorColoursCheck->isChecked());
    EXPECT_EQ(form->LanguageBox->currentData().toString(), QStringLiteral("en"));
    EXPECT_EQ(form->CurrentTubeOptions().colours, ColourScheme::Projector);
    form->ShowPreferences({ColourScheme::Normal, QStringLiteral("xx")}, remembered);
    EXPECT_FALSE(form->ProjectorColoursCheck->isChecked());
    EXPECT_EQ(form->LanguageBox->currentIndex(), 0) << "an unknown language shows as the system's";
    EXPECT_TRUE(written.empty());

    // Started with --colours projector --lang en: changing the colours remembers only them.
    form->ShowPreferences({ColourScheme::Projector, QStringLiteral("en")}, remembered);
    // The box starts ticked, so the first click writes Normal and the second Projector. Both keep
    // the remembered empty language, not the "en" on show.
    form->ProjectorColoursCheck->click();
    form->ProjectorColoursCheck->click();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written.back(), (Preferences{ColourScheme::Projector, QString()}));
}

// The render command in a settings folder of the test's own.
struct RenderRun {
    // Stays -1 if the program fails to start, crashes or runs past a minute, so it cannot be
    // mistaken for a successful exit.
    int status = -1;
    QImage picture;
};

RenderRun RenderTube(const QString &configHome, const QStringList &extra)
{
    // Deleted on return, so the picture has to be loaded into memory before then.
    QTemporaryDir output;
    const QString file = output.filePath(QStringLiteral("tube.png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt looks for user settings under this variable, so the child process uses the test's folder
    // and leaves the user's own file alone. The rest of the environment is passed on.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/veloran"),
                  QStringList{"--render", "tube", "--size", "80x60", "--output", file} + extra);
    RenderRun run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    // A missing file gives a null image; callers assert the status before they read a pixel.
    run.picture = QImage(file);
    return run;
}

TEST(RenderCommandColours, FollowTheRememberedChoiceUnlessTheCommandLineSaysOtherwise)
{
    QTemporaryDir configHome;
    // Has to run before the settings file is created, as it covers the case of none.
    const RenderRun fresh = RenderTube(configHome.path(), {});
    ASSERT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.picture.pixel(0, 0), qRgb(0, 0, 0)) << "no settings file: normal colours";
    EXPECT_FALSE(QFile::exists(configHome.filePath(QStringLiteral("Veloran/Veloran.conf")))) << "a render writes nothing";

    const QString file = configHome.filePath(QStringLiteral("Veloran/Veloran.conf"));
    {
        // Closed before the next render: another process sees what is on disk, not what this
        // object holds in memory.
        QSettings settings(file, QSettings::IniFormat);
        WritePreferences(settings, {ColourScheme::Projector, {}});
    }
    const auto contents = [&file] {
        QFile settings(file);
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    };
    const QByteArray written = contents();
    // A failed read also gives empty bytes, and two failed reads would compare equal at the end.
    ASSERT_FALSE(written.isEmpty());

    const RenderRun remembered = RenderTube(configHome.path(), {});
    ASSERT_EQ(remembered.status, 0);
    EXPECT_EQ(remembered.picture.pixel(0, 0), qRgb(255, 255, 255));
    const RenderRun told = RenderTube(configHome.path(), {"--colours", "normal"});
    ASSERT_EQ(told.status, 0);
    EXPECT_EQ(told.picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(contents(), written) << "--colours is not remembered";
}

} // namespace
