#include "DataFolder.h"

#include <QCoreApplication>
#include <filesystem>

namespace {

std::string WithSeparator(const std::filesystem::path &folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace

bool DataFolderExists(const std::string &dataFolder)
{
    std::error_code ignored;
    return std::filesystem::is_directory(dataFolder, ignored);
}

std::string FindDataFolder(const std::string &executableFolder)
{
    const std::string beside = WithSeparator(executableFolder) + "data/";
    if (DataFolderExists(beside))
        return beside;
    // VELORAN_INSTALLED_DATA_FOLDER: relative to the installed executable, from the install directories.
    const std::string installed = WithSeparator(
        (std::filesystem::path(executableFolder) / VELORAN_INSTALLED_DATA_FOLDER).lexically_normal());
    return DataFolderExists(installed) ? installed : beside;
}

std::string ProgramDataFolder()
{
    return FindDataFolder(QCoreApplication::applicationDirPath().toStdString());
}
