#include "CommandLine.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>

// argv is in the ANSI code page, which cannot hold every file name; the wide command line can.
QStringList ArgumentsOf(int, char **)
{
    QStringList arguments;
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

namespace {

bool HasHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE;
}

} // namespace

// A windowed program gets no console. Output redirected to a file or pipe already has a handle
// and stays there; otherwise the console of the command prompt that started the program, if any,
// takes it.
void PrintToStartingConsole()
{
    const bool needsOut = !HasHandle(STD_OUTPUT_HANDLE);
    const bool needsErr = !HasHandle(STD_ERROR_HANDLE);
    if ((!needsOut && !needsErr) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (needsOut)
        std::freopen("CONOUT$", "w", stdout);
    if (needsErr)
        std::freopen("CONOUT$", "w", stderr);
}
