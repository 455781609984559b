/*
 * Pairs the program's data folder with two stderr reporters, one for captioned messages and one
 * for plain text.
 */
#include "BenchTextures.h"

#include "DataFolder.h"

#include <iostream>

TextureEnvironment BenchTextureEnvironment()
{
    return {ProgramDataFolder(),
            [](const std::string &caption, const std::string &text) { std::cerr << caption << ": " << text << '\n'; },
            [](const std::string &text) { std::cerr << text << '\n'; }};
}
