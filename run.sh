#!/usr/bin/env bash
# Builds an optimised Veloran and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
veloran_install_missing

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target veloran

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Veloran is built (build-release/veloran) but there is no display to show it on." >&2
  echo "Start it from a desktop session, or under a virtual one: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec ./build-release/veloran
