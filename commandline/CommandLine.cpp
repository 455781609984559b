/*
 * Sorts a command line into a mistake to report, checked pictures to make, an answer to print, or
 * the start of the program. The constructor does the parsing and checking and stores the outcome;
 * the accessors, startsProgram and answer read what it left. A non-empty m_error outranks
 * everything else, and the table of answering options decides both whether the program starts and
 * what gets printed.
 */
#include "CommandLine.h"

#include "DataFolder.h"
#include "Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Show the version and exit."));
const QCommandLineOption LanguageOption(QStringLiteral("lang"),
                                       QStringLiteral("Speak this language (en, de) instead of the system's."),
                                       QStringLiteral("language"));
const QCommandLineOption DataFolderOption(QStringLiteral("print-data-folder"),
                                          QStringLiteral("Print the folder the texture images are read from and exit "
                                                         "(status 1 when it does not exist)."));

int PrintHelp(const QCommandLineParser &parser, QTextStream &out, QTextStream &)
{
    out << parser.helpText();
    return 0;
}

int PrintVersion(const QCommandLineParser &, QTextStream &out, QTextStream &)
{
    out << "Veloran " << VELORAN_VERSION << '\n';
    return 0;
}

int PrintDataFolder(const QCommandLineParser &, QTextStream &out, QTextStream &err)
{
    // The path is printed before the check, so the caller learns where the folder was expected
    // even when the status is 1.
    const std::string folder = ProgramDataFolder();
    out << QString::fromStdString(folder) << '\n';
    if (DataFolderExists(folder))
        return 0;
    err << "The data folder does not exist.\n";
    return 1;
}

// Our options that print something and exit instead of starting the program, in the order they
// take precedence; each prints its answer and returns the exit status.
struct AnsweringOption {
    const QCommandLineOption *option;
    int (*answer)(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);
};
// The table keeps addresses, so the option objects have to outlive it; being globals above it in
// the same file, they are also constructed first. With both --version and --help given, the help
// wins because its row comes first.
const AnsweringOption AnsweringOptions[] = {
    {&HelpOption, PrintHelp},
    {&VersionOption, PrintVersion},
    {&DataFolderOption, PrintDataFolder},
};

// Options Qt's application object reads itself (-platform xcb, -style fusion, -reverse...): accepted
// here, hidden from the help, and left to Qt.
struct ToolkitOption {
    const char *name;
    bool takesValue;
};
// takesValue has to agree with how Qt reads the option. If platform were marked false, the xcb of
// "-platform xcb" would count as a positional argument and StrayArgument would refuse it.
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true}, {"geometry", true},
    {"title", true}, {"icon", true}, {"display", true}, {"session", true}, {"style", true},
    {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
};

void DeclareOptions(QCommandLineParser &parser)
{
    // Qt's own options come with one dash; ours work with one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Veloran shows, as 3D models you can turn and take apart, how a cathode ray tube,\n"
        "one colour pixel of an LCD panel and the cells of a plasma panel work."));
    for (const AnsweringOption &answering : AnsweringOptions)
        parser.addOption(*answering.option);
    parser.addOption(LanguageOption);
    AddRenderOptions(parser);
    for (const ToolkitOption &toolkit : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        // A value name is what makes QCommandLineOption expect a value; without one the option is
        // a plain switch.
        if (toolkit.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The only argument the program takes is one lesson file; anything else is the first stray one.
QString StrayArgument(const QStringList &arguments)
{
    // For "a.veloran b.veloran" this returns "b.veloran", and for "notes.txt" that name itself. An
    // empty result means nothing is stray.
    for (int i = 0; i < arguments.size(); ++i)
        if (i > 0 || !arguments[i].endsWith(QStringLiteral(".veloran"), Qt::CaseInsensitive))
            return arguments[i];
    return {};
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    DeclareOptions(m_parser);
    // parse, unlike process, neither exits nor needs an application object; it returns false and
    // leaves the reason in errorText.
    m_parsed = m_parser.parse(arguments);
    // The first failing check supplies the message and ends the chain, so later branches may rely
    // on earlier ones. The ParseColours condition also fills m_colours, which therefore stays
    // empty when an earlier check fails.
    if (!m_parsed)
        m_error = m_parser.errorText();
    else if (const QString stray = StrayArgument(m_parser.positionalArguments()); !stray.isEmpty())
        m_error = QStringLiteral("Unexpected argument '%1'.").arg(stray);
    else if (m_parser.isSet(LanguageOption) && ChooseLanguage(requestedLanguage(), QLocale::c()).isEmpty())
        m_error = QStringLiteral("No translation for --lang %1; available: %2.")
                      .arg(requestedLanguage(), AvailableLanguages().join(QStringLiteral(", ")));
    else if (!m_parser.positionalArguments().isEmpty() && (AsksForRender(m_parser) || AsksForLessonPictures(m_parser)))
        m_error = QStringLiteral("A lesson file to open is not used with --render or --render-lesson.");
    else if (const QString error = ParseColours(m_parser, m_colours); !error.isEmpty())
        m_error = error;
    else if (AsksForRender(m_parser)) {
        const RenderParse render = ParseRenderRequest(m_parser);
        // The request is stored even when it has an error; m_rendering then stays false, and
        // pictureCommand hides it.
        m_pictures.requests = {render.request};
        m_error = render.error;
        m_rendering = m_error.isEmpty();
    } else if (AsksForLessonPictures(m_parser)) {
        m_pictures = ParseLessonPictures(m_parser);
        m_error = m_pictures.error;
        m_rendering = m_error.isEmpty();
    } else if (const QString stray = StrayRenderOption(m_parser); !stray.isEmpty())
        m_error = stray;
    if (m_error.isEmpty() && !m_parser.positionalArguments().isEmpty())
        m_lessonFile = m_parser.positionalArguments().constFirst();
}

const PictureCommand *CommandLine::pictureCommand() const
{
    // The pointer leads into this object, so it is valid no longer than the CommandLine itself.
    return m_rendering ? &m_pictures : nullptr;
}

QString CommandLine::requestedLanguage() const
{
    return m_parser.value(LanguageOption);
}

bool CommandLine::startsProgram() const
{
    if (!m_error.isEmpty() || m_rendering)
        return false;
    for (const AnsweringOption &answering : AnsweringOptions) {
        if (m_parser.isSet(*answering.option))
            return false;
    }
    return true;
}

int CommandLine::answer() const
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A mistake beats every answering option: --help beside an unknown option prints the error and
    // returns 2, not the help.
    if (!m_error.isEmpty()) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        err << program << ": " << m_error << "\nTry '" << program << " --help' for the options.\n";
        return 2;
    }
    for (const AnsweringOption &answering : AnsweringOptions) {
        if (m_parser.isSet(*answering.option))
            return answering.answer(m_parser, out, err);
    }
    // Reached when there is nothing to print, as for a valid command line that starts the program.
    return 0;
}
