/*
 * Finds the program's own folders from the executable's place, looking beside it first and then at
 * the installed location. Paths come in and go out as UTF-8 text and become filesystem paths only
 * for joining and testing.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <filesystem>

namespace {

std::string WithSeparator(const std::filesystem::path &folder)
{
    const std::u8string utf8 = folder.u8string();
    std::string text(utf8.begin(), utf8.end());
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace

std::filesystem::path PathFromUtf8(const std::string &text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool DataFolderExists(const std::string &dataFolder)
{
    // With an error code a folder that cannot be examined counts as missing instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(PathFromUtf8(dataFolder), ignored);
}

std::string FindProgramFolder(const std::string &executableFolder, const std::string &name)
{
    const std::string beside = WithSeparator(PathFromUtf8(executableFolder)) + name + '/';
    if (DataFolderExists(beside))
        return beside;
    // VELORAN_INSTALLED_SHARE_FOLDER: relative to the installed executable, from the install directories.
    const std::string installed = WithSeparator(
        (PathFromUtf8(executableFolder) / VELORAN_INSTALLED_SHARE_FOLDER / name).lexically_normal());
    return DataFolderExists(installed) ? installed : beside;
}

std::string ProgramFolder(const std::string &name)
{
    return FindProgramFolder(QCoreApplication::applicationDirPath().toStdString(), name);
}

std::string FindDataFolder(const std::string &executableFolder)
{
    return FindProgramFolder(executableFolder, "data");
}

std::string ProgramDataFolder()
{
    return ProgramFolder("data");
}
