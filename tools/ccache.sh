# Compiler cache settings shared by test.sh and the fuzzers' build. Sourced.
#
# The cache lives on the machine, outside the clone (ccache's own default, ~/.cache/ccache, unless
# CCACHE_DIR says otherwise), so that a fresh clone rebuilds only what changed. Paths inside the
# clone are hashed relative to its root and the build folder's own path not at all, so clones in
# different folders share their hits.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# The CMake argument that compiles through ccache, when it is installed.
veloran_compiler_launcher() {
  if command -v ccache >/dev/null; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  fi
}
