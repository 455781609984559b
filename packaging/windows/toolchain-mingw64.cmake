# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix thread model is the one
# Qt needs (std::thread, std::mutex); the win32 one lacks them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELORAN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELORAN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELORAN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELORAN_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot (and from CMAKE_PREFIX_PATH, e.g. the
# cross-built Qt), never from the Linux host; programs run at build time come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELORAN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
