// The real program's command line, run without a display as an administrator or a script would.
#include "CommandLine.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A run that did not end by itself carries exitCode -1, which no case below expects, so it fails
// there with the reason in err.
struct ProgramRun {
    int exitCode;
    QString out, err;
};

// Runs the built program as a child process, waits for its end and returns both streams apart, so
// a case can tell an answer on standard output from a complaint on standard error.
ProgramRun RunProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so the child finds no display even when the tests
    // are started from a desktop session; the test process keeps its own variables.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELORAN_EXECUTABLE), arguments);
    // False after 30 seconds or if the program never started; a crash does count as finished,
    // which is why the exit status is asked as well.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QStringLiteral("did not finish normally")};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, AnswersWithoutADisplay)
{
    // The folder of the test's own executable: the --print-data-folder case passes only if the
    // program names the data folder beside it.
    const QString executableFolder = QCoreApplication::applicationDirPath();
    struct Case {
        QStringList arguments;
        int exitCode;
        QString out;  // the whole output, or a part of it when it ends with "..."
        QString err;
    };
    // Successful cases leave standard error empty; refused ones exit with 2, print nothing on
    // standard output and end with the hint at --help. An error wins over an answer: "--version
    // --bogus" prints no version.
    const Case cases[] = {
        {{"--version"}, 0, "Veloran " VELORAN_VERSION "\n", ""},
        {{"-v"}, 0, "Veloran " VELORAN_VERSION "\n", ""},
        {{"--print-data-folder"}, 0, executableFolder + "/data/\n", ""},
        // Qt's own options are left to Qt.
        {{"-style", "fusion", "-reverse", "--version"}, 0, "Veloran " VELORAN_VERSION "\n", ""},
        {{"--bogus"}, 2, "", "veloran: Unknown option 'bogus'.\nTry 'veloran --help' for the options.\n"},
        {{"--version", "--bogus"}, 2, "", "veloran: Unknown option 'bogus'.\nTry 'veloran --help' for the options.\n"},
        {{"stray"}, 2, "", "veloran: Unexpected argument 'stray'.\nTry 'veloran --help' for the options.\n"},
        // One lesson file is the only argument the program takes.
        {{"a.veloran", "b.veloran"}, 2, "", "veloran: Unexpected argument 'b.veloran'.\nTry 'veloran --help' for the options.\n"},
        {{"lesson.json"}, 2, "", "veloran: Unexpected argument 'lesson.json'.\nTry 'veloran --help' for the options.\n"},
        {{"-platform"}, 2, "", "veloran: Missing value after '-platform'.\nTry 'veloran --help' for the options.\n"},
        {{"--set", "horizontalTrack=40"},
         2,
         "",
         "veloran: --set is used only with --render.\nTry 'veloran --help' for the options.\n"},
        {{"--render", "plasma", "--output", "x.png", "--highlight", "anode"},
         2,
         "",
         "veloran: --highlight takes the ids of parts this model draws (front-plate-glass, display-electrode, "
         "dielectric-front, mgo-coating, barrier-ribs, phosphor-red, phosphor-green, phosphor-blue, address-electrode, "
         "dielectric-rear, rear-plate-glass, distant-cells), not \"anode\"\nTry 'veloran --help' for the options.\n"},
        {{"--lang", "de", "--version"}, 0, "Veloran " VELORAN_VERSION "\n", ""},
        {{"--lang"}, 2, "", "veloran: Missing value after '--lang'.\nTry 'veloran --help' for the options.\n"},
        {{"--lang", "fr"},
         2,
         "",
         "veloran: No translation for --lang fr; available: en, de.\nTry 'veloran --help' for the options.\n"},
    };
    for (const Case &c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        const QString arguments = c.arguments.join(' ');
        // Expectations that go on after a failure, each labelled with the joined arguments, so one
        // run shows every case that differs.
        EXPECT_EQ(run.exitCode, c.exitCode) << arguments.toStdString();
        EXPECT_EQ(run.out, c.out) << arguments.toStdString();
        EXPECT_EQ(run.err, c.err) << arguments.toStdString();
    }
}

TEST(CommandLine, HelpNamesEveryOptionButQtsOwn)
{
    for (const char *help : {"--help", "-h"}) {
        const ProgramRun run = RunProgram({QString::fromLatin1(help)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        // The usage line repeats the path the program was started by, here the full
        // VELORAN_EXECUTABLE.
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: " VELORAN_EXECUTABLE " [options]\n")))
            << run.out.toStdString();
        for (const char *option : {"-h, --help", "-v, --version", "--print-data-folder", "--lang <language>"})
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
        // Qt's -platform is accepted, as the missing value case above shows, yet the help must not
        // mention it.
        EXPECT_FALSE(run.out.contains(QStringLiteral("platform")));
    }
}

// Builds CommandLine directly instead of starting the program, which would open its window; the
// first list entry stands for the program's name, as in argv.
TEST(CommandLine, ALessonFileStartsTheProgramWithIt)
{
    const CommandLine plain({"veloran"});
    EXPECT_TRUE(plain.startsProgram());
    EXPECT_EQ(plain.lessonFile(), QString());
    // The ending counts in either case and the name may hold non-ASCII letters. The test creates
    // neither file, and the name must come back unchanged.
    for (const char *name : {"tube.veloran", "/tmp/Röhre.VELORAN"}) {
        const CommandLine withLesson({"veloran", "--lang", "de", QString::fromUtf8(name)});
        EXPECT_TRUE(withLesson.startsProgram()) << name;
        EXPECT_EQ(withLesson.lessonFile(), QString::fromUtf8(name));
        EXPECT_EQ(withLesson.requestedLanguage(), "de");
    }
    // A lesson file does not go with --render: neither the program's window nor a picture results,
    // and the lesson name is not handed on.
    const CommandLine rendering({"veloran", "--render", "tube", "tube.veloran"});
    EXPECT_FALSE(rendering.startsProgram());
    EXPECT_EQ(rendering.pictureCommand(), nullptr);
    EXPECT_EQ(rendering.lessonFile(), QString());
}

} // namespace
