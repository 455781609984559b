#!/usr/bin/env bash
# The Windows checks of CI: the zip and the installer are built and tried under Wine, when this
# machine has the cross-built Qt (which takes hours to build, so CI does not build it).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/qt-location.sh"
if [ ! -f "$windows_qt_marker" ]; then
  echo "Windows checks skipped: no Qt for Windows in $windows_qt; run packaging/windows/build-qt.sh once to enable them."
  exit 0
fi
"$here/build.sh"
"$here/test.sh"
