#include "CommandLine.h"

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A program started from a terminal prints into it.
void PrintToStartingConsole() {}
