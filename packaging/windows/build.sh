#!/usr/bin/env bash
# Cross-builds Veloran for 64-bit Windows against the Qt that build-qt.sh made, and packs
#   build-windows/veloran-<version>-windows-x64.zip   a folder that runs where it is unpacked
#   build-windows/veloran-<version>-setup.exe         an installer, for all users or just one
#
#   packaging/windows/build.sh
#
# VELORAN_WINDOWS_CACHE is where build-qt.sh put Qt (default /var/cache/veloran-windows);
# VELORAN_WINDOWS_BUILD_DIR overrides build-windows/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/packaging/windows"
source "$root/tools/deps.sh"

source "$here/qt-location.sh"
qt="$windows_qt"
if [ ! -f "$windows_qt_marker" ]; then
  echo "No Qt for Windows in $qt: run packaging/windows/build-qt.sh once first." >&2
  exit 1
fi
veloran_install_missing "${VELORAN_WINDOWS_PACKAGES[@]}"

triple=x86_64-w64-mingw32
build="${VELORAN_WINDOWS_BUILD_DIR:-$root/build-windows}"
cmake -S "$root" -B "$build/cmake" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$qt" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" >/dev/null
cmake --build "$build/cmake" --target veloran veloran_data

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/cmake/CMakeCache.txt")"
name="veloran-$version-windows-x64"
stage="$build/$name"
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/plugins/imageformats" "$stage/translations"

# Debian's MinGW runtime and our Qt carry symbols no one runs a debugger on in a classroom.
stripped() { "$triple-strip" --strip-unneeded -o "$2" "$1"; }
stripped "$build/cmake/veloran.exe" "$stage/veloran.exe"
stripped "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/qwindows.dll"
stripped "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/qwindowsvistastyle.dll"
stripped "$qt/plugins/imageformats/qjpeg.dll" "$stage/plugins/imageformats/qjpeg.dll"  # pictures saved as .jpg

# Every DLL the program and its plugins import, found among Qt's and MinGW's; what is found in
# neither is Windows' own (kernel32, opengl32, glu32...).
gcc_dlls="$(dirname "$("$triple-g++-posix" -print-libgcc-file-name)")"
dll_folders=("$qt/bin" "$gcc_dlls" "/usr/$triple/lib")
imports_of() { "$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage/veloran.exe" "$stage"/plugins/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file="${pending[0]}"
  pending=("${pending[@]:1}")
  for dll in $(imports_of "$file"); do
    [ -e "$stage/$dll" ] && continue
    for folder in "${dll_folders[@]}"; do
      if [ -f "$folder/$dll" ]; then
        stripped "$folder/$dll" "$stage/$dll"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done

cp -r "$root/data" "$stage/data"
[ -d "$root/lessons" ] && cp -r "$root/lessons" "$stage/lessons"
# Veloran's own translations are inside veloran.exe; Qt's (its dialogs' buttons) are files.
cp /usr/share/qt6/translations/qtbase_de.qm "$stage/translations/"
cp "$here/qt.conf" "$here/README.txt" "$stage/"

# Licences: Veloran's; Qt's (LGPL 3, which builds on the GPL 3) with where its source is; and those
# of the libraries Qt bundles.
qt_source="$(find "$(dirname "$qt")" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)"
licenses="$stage/licenses"
mkdir -p "$licenses"
cp "$root/packaging/copyright" "$licenses/Veloran.txt"
cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$qt_source/LICENSES/GPL-3.0-only.txt" "$licenses/"
third="$qt_source/src/3rdparty"
cp "$third/freetype/docs/FTL.TXT" "$licenses/FreeType.txt"
cp "$third/harfbuzz-ng/COPYING" "$licenses/HarfBuzz.txt"
cp "$third/libjpeg/ijg-license.txt" "$licenses/libjpeg.txt"
cp "$third/libpng/LICENSE" "$licenses/libpng.txt"
cp "$third/pcre2/LICENCE" "$licenses/PCRE2.txt"
cp "$third/zlib/LICENSE" "$licenses/zlib.txt"
# The MinGW runtime DLLs: GCC's (GPL with the runtime library exception) and winpthreads.
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licenses/MinGW-GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$licenses/MinGW-w64.txt"
cat >"$licenses/Qt-source.txt" <<SOURCE
The Qt libraries (Qt6*.dll and plugins/) are Qt $(basename "$qt_source" | sed 's/^qt6-base-//'),
built from Debian's qt6-base source package (with Debian's patches), available from
https://deb.debian.org/debian/pool/main/q/qt6-base/ and https://snapshot.debian.org/package/qt6-base/
under the GNU LGPL version 3 (LGPL-3.0-only.txt). You may replace them with your own build.
This software is based in part on the work of the Independent JPEG Group.
SOURCE

rm -f "$build/$name.zip"
(cd "$build" && zip -qr9 "$name.zip" "$name")
echo "made $build/$name.zip"

# The uninstaller removes exactly the files and folders the installer wrote, deepest first.
files="$build/installed-files.nsh"
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' \
   && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|') >"$files"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
  -DICON="$build/cmake/packaging/windows/veloran.ico" -DOUTFILE="$build/veloran-$version-setup.exe" "$here/veloran.nsi"
echo "made $build/veloran-$version-setup.exe"
