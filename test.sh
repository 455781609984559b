#!/usr/bin/env bash
# Builds Veloran and runs the whole test suite (under a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
veloran_install_missing

# VELORAN_SANITIZE=1 ./test.sh builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the same suite under them (with LeakSanitizer; the tests'
# sanitizer settings are in tests/CMakeLists.txt).
if [ -n "${VELORAN_SANITIZE:-}" ]; then
  build_dir=${VELORAN_BUILD_DIR:-build-sanitize}
  set -- -DVELORAN_SANITIZE=ON "$@"
else
  build_dir=${VELORAN_BUILD_DIR:-build}
fi
# The folders keep the layers docs/architecture.md draws.
python3 tools/check_layers.py
source tools/ccache.sh
cmake -S . -B "$build_dir" -G Ninja $(veloran_compiler_launcher) "$@" >/dev/null
cmake --build "$build_dir"

cd "$build_dir"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure
fi
exec ctest --output-on-failure
