#!/usr/bin/env bash
# CI: the OpenGL ES 2.0 layer (docs/gles.md). A build with VELORAN_GLES=ON, whose pictures and
# model windows all draw through the layer, runs the layer's own tests and the tests that check
# pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
veloran_install_missing
source tools/ccache.sh
tests=(LayerCalls_test LayerPictures_test LayerWindows_test PartPick_test ProjectorPictures_test PlasmaPictures_test RenderCommand_test)
cmake -S . -B build-gles -G Ninja $(veloran_compiler_launcher) -DVELORAN_GLES=ON >/dev/null
# The pictures need the program and its images and lessons beside it, as a full build lays them out.
cmake --build build-gles --target "${tests[@]}" veloran veloran_data veloran_lessons
cd build-gles
pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -R "$pattern"
fi
exec ctest --output-on-failure -R "$pattern"
