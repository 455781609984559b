#pragma once

#include "TextureFiles.h"

// The data folder as the program finds it, with problems written to stderr instead of message boxes.
TextureEnvironment BenchTextureEnvironment();
