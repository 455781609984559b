#pragma once

#include "RenderRequest.h"

#include <QCommandLineParser>
#include <QStringList>

// The program's command line; every option is declared in CommandLine.cpp. Parsing needs no
// application object, so that what needs no display (help, version, the data folder, errors) is
// answered before the program makes one. A new option is declared beside the others and added in
// DeclareOptions; one that prints and exits goes into AnsweringOptions with its printing function,
// one the program reads gets an accessor here.
class CommandLine {
public:
    explicit CommandLine(const QStringList &arguments);

    // False when the command line asks for an answer or a picture instead of the program's windows.
    bool startsProgram() const;
    // The pictures --render or --render-lesson asks for, once every value has been checked; null
    // otherwise.
    const PictureCommand *pictureCommand() const;
    // Prints that answer to stdout, or the error to stderr, and returns the exit status.
    // Needs a QCoreApplication (for the help's program name and the executable's folder).
    int answer() const;
    // The language asked for with --lang, or empty to follow the system's locale.
    QString requestedLanguage() const;
    // The lesson file named on the command line (veloran FILE.veloran), or empty.
    QString lessonFile() const { return m_lessonFile; }
    // The colours asked for with --colours, or none to follow the remembered choice.
    std::optional<ColourScheme> requestedColours() const { return m_colours; }

private:
    QCommandLineParser m_parser;
    bool m_parsed = false;
    QString m_error;
    PictureCommand m_pictures;
    bool m_rendering = false;
    QString m_lessonFile;
    std::optional<ColourScheme> m_colours;
};

// The program's arguments as the user typed them (each system has its own encoding of them).
QStringList ArgumentsOf(int argc, char **argv);

// Lets the answers and error messages printed instead of starting the program reach the console
// the program was started from, where the system does not do that for a windowed program.
void PrintToStartingConsole();
