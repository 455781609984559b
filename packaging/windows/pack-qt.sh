#!/usr/bin/env bash
# Packs the Qt that build-qt.sh built into the cache as the prebuilt Qt that ci.sh unpacks on a
# machine without one (../shared/windows/): into FOLDER it writes
#   qt-6.4.2-mingw64.tar.xz               the install folder, marker file included
#   qt6-base-<version>-licenses.tar.xz    the licence texts build.sh copies from the Qt source
#   configure-switches.txt                build-qt.sh --switches, which the build used
#   SHA256SUMS                            of those three
#
#   packaging/windows/pack-qt.sh FOLDER   (after build-qt.sh, with the same VELORAN_WINDOWS_CACHE)
#
# The README beside them (how and when the build was made) is written by hand.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tools/deps.sh"
source "$here/qt-location.sh"
out="${1:?usage: packaging/windows/pack-qt.sh FOLDER}"
cache="$(dirname "$windows_qt")"
switches="$("$here/build-qt.sh" --switches)"
if [ ! -f "$windows_qt_marker" ] || [ ! -f "$windows_qt_switches" ] ||
   [ "$(cat "$windows_qt_switches")" != "$switches" ]; then
  echo "No complete Qt for Windows with build-qt.sh's switches in $windows_qt: run packaging/windows/build-qt.sh first." >&2
  exit 1
fi
source_dir="$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)"
if [ -z "$source_dir" ] || [ ! -f "$source_dir/LICENSES/LGPL-3.0-only.txt" ]; then
  echo "No Qt source with its licence texts in $cache." >&2
  exit 1
fi
veloran_install_missing xz-utils
mkdir -p "$out"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Qt's own toolchain file records the path of the toolchain file it was configured with, a folder
# of this machine; the project's scripts pass their own and never use Qt's, so the copy packed
# names none.
cp -a "$windows_qt" "$work/"
name="$(basename "$windows_qt")"
sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "")|' \
  "$work/$name/lib/cmake/Qt6/qt.toolchain.cmake"
# The same bytes from the same files: sorted, no owners, every file dated as the build's end, and
# xz's default level, in its threaded blocks for the install folder (any count of threads over one
# gives the same blocks) and in one for the licences. So packing an unpacked copy again gives
# the very files of ../shared/windows/.
stamp="@$(stat -c %Y "$windows_qt_marker")"
packed() {
  local threads="$1"; shift
  tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="$stamp" -cf - "$@" | xz -6 -T"$threads"
}
(cd "$work" && packed 2 "$name") >"$out/$name.tar.xz"
# The files build.sh copies into the package's licenses/ folder, and the rest of LICENSES/.
source_name="$(basename "$source_dir")"
(cd "$cache" && packed 1 "$source_name/LICENSES" \
  "$source_name/src/3rdparty/freetype/docs/FTL.TXT" "$source_name/src/3rdparty/harfbuzz-ng/COPYING" \
  "$source_name/src/3rdparty/libjpeg/ijg-license.txt" "$source_name/src/3rdparty/libpng/LICENSE" \
  "$source_name/src/3rdparty/pcre2/LICENCE" "$source_name/src/3rdparty/zlib/LICENSE") \
  >"$out/$source_name-licenses.tar.xz"
echo "$switches" >"$out/configure-switches.txt"
(cd "$out" && sha256sum "$name.tar.xz" "$source_name-licenses.tar.xz" configure-switches.txt >SHA256SUMS)
echo "packed into $out:"
(cd "$out" && ls -l "$name.tar.xz" "$source_name-licenses.tar.xz" configure-switches.txt SHA256SUMS)
