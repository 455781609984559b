#pragma once

#include <filesystem>
#include <string>

// The program keeps paths as UTF-8 text. Plain char text would be read in Windows' ANSI code
// page, which cannot hold every folder name (a teacher's "Müller" on a non-Western system).
std::filesystem::path PathFromUtf8(const std::string &text);

// A folder of the program's own files (its images in data/, its lessons in lessons/), ending with
// a separator: the one of that name beside the executable (the build folder) when it exists,
// else the installed one found relative to the executable, so that a moved install still finds
// its files. When neither exists, the folder beside the executable, so that messages name the
// place looked at first.
std::string FindProgramFolder(const std::string &executableFolder, const std::string &name);

// FindProgramFolder for the running executable; needs the application object.
std::string ProgramFolder(const std::string &name);

// The folder the program reads its images from.
std::string FindDataFolder(const std::string &executableFolder);
std::string ProgramDataFolder();

// Whether the folder is there: FindProgramFolder's last resort may not be.
bool DataFolderExists(const std::string &dataFolder);
