#!/usr/bin/env bash
# Builds the Qt 6.4.2 modules Veloran uses (Core, Gui, Widgets, OpenGL, OpenGLWidgets and the
# Windows platform and style plugins) for 64-bit Windows from Debian's qt6-base source, once,
# into a cache outside the work tree. Needs root for apt-get the first time.
#
#   packaging/windows/build-qt.sh              (long: hours on two cores; run it under nice)
#   packaging/windows/build-qt.sh --switches   prints the build's -D switches, one a line
#
# VELORAN_WINDOWS_CACHE (default /var/cache/veloran-windows) holds the source, the build tree
# and the result, qt-6.4.2-mingw64/. A marker file there is written only when the install is
# complete; with it in place the script does nothing, unless the switches it was built with
# (qt-6.4.2-mingw64-switches.txt beside it) are not those below: then it builds Qt anew.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# The -D switches that decide what is built: the one list of them. The toolchain file, the
# install prefix and the host paths come on top (below) and are left out here, since they name
# this machine's folders. ci.sh uses the prebuilt Qt in ../shared/windows/ only when the list
# beside it (configure-switches.txt, which pack-qt.sh writes from --switches) is this one.
#
# Everything Veloran does not use is off: fewer modules, plugins and bundled libraries to build.
# Markdown reading stays: the lesson bar shows step texts written in it. The PDF writer stays, for
# the printable handout. Tablet input goes: Debian's source leaves out the Wintab headers that
# Windows' tablet support needs (their licence), and Veloran takes no pen input. DirectWrite 3's
# font database goes: Qt builds it into Gui only with Direct2D, yet the Windows plugin asks for
# it whenever MinGW has the headers, and fails to link. Qt's GDI font database, its default on
# Windows anyway, stays.
qt_switches=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON -DFEATURE_opengl_dynamic=OFF -DFEATURE_opengles2=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_png=ON -DFEATURE_jpeg=ON
  -DFEATURE_pdf=ON -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=ON -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
if [ "${1:-}" = --switches ]; then
  printf '%s\n' "${qt_switches[@]}"
  exit 0
fi

source "$here/../../tools/deps.sh"
source "$here/qt-location.sh"
qt_version=6.4.2
cache="$(dirname "$windows_qt")"
prefix="$windows_qt"
marker="$windows_qt_marker"
if [ -f "$marker" ] && [ -f "$windows_qt_switches" ] &&
   [ "$(cat "$windows_qt_switches")" = "$(printf '%s\n' "${qt_switches[@]}")" ]; then
  echo "Qt $qt_version for Windows is already built in $prefix; nothing to do."
  exit 0
fi
if [ -f "$marker" ]; then
  echo "Qt $qt_version for Windows in $prefix was built with other switches (or $windows_qt_switches is missing): building it anew"
  rm -f "$marker"
fi

# The source package comes from the archive the machine already installs from.
deb_src=/etc/apt/sources.list.d/veloran-deb-src.sources
if [ ! -f "$deb_src" ]; then
  sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' >"$deb_src"
  apt-get update -qq
fi
veloran_install_missing "${VELORAN_WINDOWS_PACKAGES[@]}"

mkdir -p "$cache"
source_dir="$(find "$cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)"
# A cache that ci.sh filled from ../shared/windows/ has only the source's licence texts.
if [ -n "$source_dir" ] && [ ! -f "$source_dir/CMakeLists.txt" ]; then
  echo "$source_dir holds only part of the Qt source; fetching all of it"
  rm -rf "$source_dir"
  source_dir=
fi
if [ -z "$source_dir" ]; then
  (cd "$cache" && apt-get source -qq qt6-base="$(apt-cache showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -n 1)")
  source_dir="$(find "$cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)"
fi
for bundled in zlib libpng libjpeg freetype harfbuzz-ng pcre2; do
  [ -d "$source_dir/src/3rdparty/$bundled" ] || { echo "Qt source lacks src/3rdparty/$bundled" >&2; exit 1; }
done

host_cmake=/usr/lib/x86_64-linux-gnu/cmake
for config in Qt6HostInfo/Qt6HostInfoConfig.cmake Qt6CoreTools/Qt6CoreToolsConfig.cmake \
              Qt6WidgetsTools/Qt6WidgetsToolsConfig.cmake Qt6GuiTools/Qt6GuiToolsConfig.cmake; do
  [ -f "$host_cmake/$config" ] || { echo "host Qt lacks $host_cmake/$config" >&2; exit 1; }
done

build_dir="$cache/qt-$qt_version-build"
started=$(date +%s)
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  "${qt_switches[@]}"
ninja -C "$build_dir" -j2
# A fresh install folder: nothing left over from a build with other switches.
rm -rf "$prefix"
cmake --install "$build_dir"
printf '%s\n' "${qt_switches[@]}" >"$windows_qt_switches"
finished=$(date +%s)
# A build resumed after an interruption only times its last part; ninja's log holds every step's.
compile_minutes="$(awk 'NR > 1 { took[$4] = $2 - $1 } END { for (o in took) s += took[o]; printf "%.0f", s / 60000 }' "$build_dir/.ninja_log")"
echo "this run took $(( (finished - started) / 60 )) minutes on $(nproc) cores; compiling took $compile_minutes CPU-minutes in all" >"$marker"
echo "Qt $qt_version for Windows installed in $prefix ($(cat "$marker"))"
