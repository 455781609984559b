#!/usr/bin/env bash
# Installs the Debian packages Veloran needs to build, run and test, when any is missing.
# Sourced by run.sh and test.sh.

VELORAN_PACKAGES=(
  cmake g++ ninja-build pkg-config python3
  qt6-base-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-dev libegl-mesa0 libgles-dev
  libgtest-dev
  libavcodec-dev libavformat-dev libswscale-dev libavfilter-dev libavutil-dev
  xvfb xauth poppler-utils
  dbus at-spi2-core python3-pyatspi
  fonts-dejavu-core fonts-wine
  dpkg-dev file desktop-file-utils appstream lintian shared-mime-info libxml2-utils
  ccache clang libclang-rt-14-dev
)

# What the Windows build and its test under Wine need besides (packaging/windows/); xz-utils
# unpacks the prebuilt Qt (ci.sh) and packs it (pack-qt.sh).
VELORAN_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools perl xz-utils
  icoutils nsis zip unzip
  wine wine64 fonts-wine xdotool x11-utils imagemagick locales xvfb
)

veloran_install_missing() {
  local missing=()
  local package
  for package in "${VELORAN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Veloran needs these packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
