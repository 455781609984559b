#pragma once

#include "TextureFiles.h"

// data/ beside the benchmark, with problems written to stderr instead of message boxes.
TextureEnvironment BenchTextureEnvironment();
