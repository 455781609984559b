#pragma once

#include <filesystem>
#include <string>

// The program keeps paths as UTF-8 text. Plain char text would be read in Windows' ANSI code
// page, which cannot hold every folder name (a teacher's "Müller" on a non-Western system).
std::filesystem::path PathFromUtf8(const std::string &text);

// The folder the program reads its images from, ending with a separator: data/ beside the
// executable (the build folder) when it exists, else the installed folder found relative to the
// executable, so that a moved install still finds its images. When neither exists, the folder
// beside the executable, so that the loader's messages name the place it looked first.
std::string FindDataFolder(const std::string &executableFolder);

// Whether the folder is there: FindDataFolder's last resort may not be.
bool DataFolderExists(const std::string &dataFolder);

// FindDataFolder for the running executable; needs the application object.
std::string ProgramDataFolder();
