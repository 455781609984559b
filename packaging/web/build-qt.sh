#!/usr/bin/env bash
# Builds the Qt 6.4.2 modules Veloran uses (Core, Gui, Widgets, OpenGL, OpenGLWidgets and the
# WebAssembly platform plugin) for the browser from Debian's qt6-base source with Debian's
# emscripten, once, into a cache outside the work tree. Needs root for apt-get the first time.
#
#   packaging/web/build-qt.sh              (about 5 minutes on four cores)
#   packaging/web/build-qt.sh --switches   prints the build's -D switches, one a line
#
# VELORAN_WEB_CACHE (default /var/cache/veloran-web) holds the source, the build tree, an emsdk
# folder around Debian's emscripten and the result, qt-6.4.2-wasm/. A marker file there is
# written only when the install is complete; with it in place and the switches below unchanged
# (qt-6.4.2-wasm-switches.txt beside it) the script does nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# Static, as Qt builds for WebAssembly; without threads, which need the page served with
# cross-origin isolation; without SQL, whose SQLite Debian's source leaves out. Everything else
# Veloran does not use is off, as for Windows.
qt_switches=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DFEATURE_sql=OFF
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_png=ON -DFEATURE_jpeg=ON
  -DFEATURE_pdf=ON -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=ON -DFEATURE_textmarkdownwriter=OFF
)
if [ "${1:-}" = --switches ]; then
  printf '%s\n' "${qt_switches[@]}"
  exit 0
fi

source "$here/qt-location.sh"
qt_version=6.4.2
if [ -f "$web_qt_marker" ] && [ -f "$web_qt_switches" ] &&
   [ "$(cat "$web_qt_switches")" = "$(printf '%s\n' "${qt_switches[@]}")" ]; then
  echo "Qt $qt_version for WebAssembly is already built in $web_qt; nothing to do."
  exit 0
fi
rm -f "$web_qt_marker"

# The source package comes from the archive the machine already installs from.
deb_src=/etc/apt/sources.list.d/veloran-deb-src.sources
if [ ! -f "$deb_src" ]; then
  sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' >"$deb_src"
  apt-get update -qq
fi
for package in emscripten qt6-base-dev-tools; do
  dpkg -s "$package" >/dev/null 2>&1 || apt-get install -y -qq "$package"
done

mkdir -p "$web_cache"
source_dir="$(find "$web_cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)"
if [ -z "$source_dir" ] || [ ! -f "$source_dir/CMakeLists.txt" ]; then
  [ -n "$source_dir" ] && rm -rf "$source_dir"
  (cd "$web_cache" && apt-get source -qq qt6-base="$(apt-cache showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -n 1)")
  source_dir="$(find "$web_cache" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)"
fi

# Qt's configure finds emscripten, its version and its CMake toolchain through EMSDK, laid out as
# emsdk lays it out; Debian's emscripten stands in it. Its own configuration keeps its library
# cache frozen in /usr: this one lets it build what Qt needs into the cache folder here.
emroot="$web_emsdk/upstream/emscripten"
rm -rf "$emroot"
mkdir -p "$emroot" "$web_cache/emscripten-cache"
for entry in /usr/share/emscripten/* /usr/share/emscripten/.[!.]*; do
  ln -s "$entry" "$emroot/"
done
for tool in emcc em++ emar emranlib; do
  ln -s "/usr/bin/$tool" "$emroot/$tool"
done
# Python, read by emcc; Qt's configure reads the quoted path after EMSCRIPTEN_ROOT as below EMSDK.
cat >"$web_emsdk/.emscripten" <<CONFIG
import os
emsdk_path = os.path.dirname(os.environ['EM_CONFIG'])
EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
CACHE = '$web_cache/emscripten-cache'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CONFIG
export EMSDK="$web_emsdk" EM_CONFIG="$web_emsdk/.emscripten" NODE_PATH=/usr/share/nodejs

build_dir="$web_cache/qt-$qt_version-build"
started=$(date +%s)
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_INSTALL_PREFIX="$web_qt" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_TOOLCHAIN_FILE="$emroot/cmake/Modules/Platform/Emscripten.cmake" \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  "${qt_switches[@]}"
ninja -C "$build_dir" -j"${VELORAN_WEB_JOBS:-4}"
rm -rf "$web_qt"
cmake --install "$build_dir"
printf '%s\n' "${qt_switches[@]}" >"$web_qt_switches"
finished=$(date +%s)
echo "this run took $(( (finished - started) / 60 )) minutes on ${VELORAN_WEB_JOBS:-4} of $(nproc) cores" >"$web_qt_marker"
echo "Qt $qt_version for WebAssembly installed in $web_qt ($(cat "$web_qt_marker"))"
