#!/usr/bin/env bash
# Builds Veloran and runs the whole test suite (under a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
veloran_install_missing

# VELORAN_SANITIZE=1 ./test.sh builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the same suite under them.
if [ -n "${VELORAN_SANITIZE:-}" ]; then
  build_dir=${VELORAN_BUILD_DIR:-build-sanitize}
  set -- -DVELORAN_SANITIZE=ON "$@"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  build_dir=${VELORAN_BUILD_DIR:-build}
fi
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"

cd "$build_dir"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure
fi
exec ctest --output-on-failure
