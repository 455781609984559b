#!/usr/bin/env bash
# Builds Veloran and runs the whole test suite (under a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
veloran_install_missing

build_dir=${VELORAN_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"

cd "$build_dir"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure
fi
exec ctest --output-on-failure
