#include "BenchTextures.h"

#include <QCoreApplication>
#include <iostream>

TextureEnvironment BenchTextureEnvironment()
{
    return {QCoreApplication::applicationDirPath().toStdString() + "/data/",
            [](const std::string &caption, const std::string &text) { std::cerr << caption << ": " << text << '\n'; },
            [](const std::string &text) { std::cerr << text << '\n'; }};
}
