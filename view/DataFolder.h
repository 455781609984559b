#pragma once

#include <string>

// The folder the program reads its images from, ending with a separator: data/ beside the
// executable (the build folder) when it exists, else the installed folder found relative to the
// executable, so that a moved install still finds its images. When neither exists, the folder
// beside the executable, so that the loader's messages name the place it looked first.
std::string FindDataFolder(const std::string &executableFolder);

// Whether the folder is there: FindDataFolder's last resort may not be.
bool DataFolderExists(const std::string &dataFolder);

// FindDataFolder for the running executable; needs the application object.
std::string ProgramDataFolder();
