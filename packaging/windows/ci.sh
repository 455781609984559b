#!/usr/bin/env bash
# The Windows checks of CI: the zip and the installer are built and tried under Wine, against the
# cross-built Qt in the cache (VELORAN_WINDOWS_CACHE, see build-qt.sh). Building that Qt takes
# hours, so CI never builds it: when the cache has no complete build with build-qt.sh's switches,
# the prebuilt one in ../shared/windows/ (VELORAN_WINDOWS_PREBUILT; pack-qt.sh makes it) is
# unpacked into the cache, once its files match SHA256SUMS and the switches it lists are
# build-qt.sh's. With no prebuilt Qt either, the checks are skipped, with one line saying why; a
# prebuilt Qt that is there but does not verify fails them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/tools/deps.sh"
source "$here/qt-location.sh"
cache="$(dirname "$windows_qt")"
prebuilt="${VELORAN_WINDOWS_PREBUILT:-$root/../shared/windows}"
wanted_switches="$("$here/build-qt.sh" --switches)"

# What two switch lists (one a line) set differently, one "NAME: ..." line per switch.
switch_differences() {
  awk -v first="$1" -v second="$2" '
    { sub(/\r$/, "") }
    /^[ \t]*$/ { next }
    { name = $0; sub(/=.*/, "", name); sub(/^-D/, "", name) }
    FNR == NR { a[name] = $0; next }
    { b[name] = $0 }
    END {
      for (n in a) if (!(n in b)) print n ": " a[n] " in " first ", not set in " second
               else if (a[n] != b[n]) print n ": " a[n] " in " first ", " b[n] " in " second
      for (n in b) if (!(n in a)) print n ": " b[n] " in " second ", not set in " first
    }' <(echo "$3") <(echo "$4") | sort
}
same_switches() {
  [ "$(echo "$1" | tr -d '\r' | grep -v '^[[:space:]]*$' | sort)" = "$(echo "$2" | tr -d '\r' | grep -v '^[[:space:]]*$' | sort)" ]
}

# Whether the cache's Qt is complete and built with build-qt.sh's switches; if not, sets why_not.
cached_qt_usable() {
  if [ ! -f "$windows_qt_marker" ]; then
    why_not="no complete Qt for Windows in $windows_qt"
  elif [ ! -f "$windows_qt_switches" ]; then
    why_not="the Qt for Windows in $windows_qt has no record of its switches ($windows_qt_switches)"
  elif ! same_switches "$(cat "$windows_qt_switches")" "$wanted_switches"; then
    why_not="the Qt for Windows in $windows_qt was built with other switches: $(
      switch_differences build-qt.sh "$(basename "$windows_qt_switches")" "$wanted_switches" "$(cat "$windows_qt_switches")" | paste -sd ';' | sed 's/;/; /g')"
  else
    return 0
  fi
  return 1
}

qt_tarball="$prebuilt/$(basename "$windows_qt").tar.xz"
list="$prebuilt/configure-switches.txt"
sums="$prebuilt/SHA256SUMS"
licenses=("$prebuilt"/qt6-base-6.4.2*-licenses.tar.xz)

# Whether the prebuilt Qt that is there matches its checksums and lists build-qt.sh's switches;
# if not, sets why_not.
prebuilt_verified() {
  if [ ${#licenses[@]} -ne 1 ] || [ ! -f "${licenses[0]}" ]; then
    why_not="not one licence tarball (qt6-base-6.4.2*-licenses.tar.xz) in $prebuilt"
    return 1
  fi
  local file expected actual
  for file in "$qt_tarball" "${licenses[0]}" "$list"; do
    if [ ! -f "$file" ]; then
      why_not="$file is missing"
      return 1
    fi
    expected="$(awk -v name="$(basename "$file")" '$2 == name || $2 == "*" name { print $1; exit }' "$sums" 2>/dev/null)"
    if [ -z "$expected" ]; then
      why_not="$sums has no checksum for $(basename "$file")"
      return 1
    fi
    actual="$(sha256sum <"$file" | cut -d ' ' -f 1)"
    if [ "$actual" != "$expected" ]; then
      why_not="$file does not match its checksum in $sums (sha256 $actual, listed $expected)"
      return 1
    fi
  done
  if ! same_switches "$(cat "$list")" "$wanted_switches"; then
    why_not="the prebuilt Qt in $prebuilt was built with other switches: $(
      switch_differences build-qt.sh configure-switches.txt "$wanted_switches" "$(cat "$list")" | paste -sd ';' | sed 's/;/; /g')"
    return 1
  fi
}

skip() {
  echo "Windows checks skipped: $*; run packaging/windows/build-qt.sh once to enable them."
  exit 0
}
# A prebuilt Qt that does not verify is never skipped over: it may be damaged, or
# build-qt.sh's switches changed since it was made.
fail() {
  echo "Windows checks failed: $*; make the files in $prebuilt again (docs/windows.md)." >&2
  exit 1
}

# Unpacks the prebuilt Qt into the cache (called outside any condition, so that set -e holds).
# Fails when its tarballs hold other than they should.
unpack_prebuilt() {
  veloran_install_missing "${VELORAN_WINDOWS_PACKAGES[@]}"
  echo "Unpacking the prebuilt Qt for Windows from $prebuilt into $cache"
  mkdir -p "$cache"
  # One unpacking at a time; into a folder of its own, moved into place whole.
  exec 9>"$cache/.veloran-unpack.lock"
  flock 9
  if cached_qt_usable; then  # another run unpacked it meanwhile
    exec 9>&-
    return 0
  fi
  local staging
  staging="$(mktemp -d "$cache/.veloran-unpack.XXXXXX")"
  tar -xJf "$qt_tarball" -C "$staging" --no-same-owner
  if [ "$(ls -A "$staging")" != "$(basename "$windows_qt")" ] ||
     [ ! -f "$staging/$(basename "$windows_qt")/.veloran-complete" ]; then
    local found
    found="$(ls -A "$staging" | head -5 | paste -sd ' ')"
    rm -rf "$staging"
    fail "$(basename "$qt_tarball") holds other than $(basename "$windows_qt")/ with its marker file ($found)"
  fi
  # build.sh takes Qt's licence texts from the source folder beside the install folder; a source
  # already there (from build-qt.sh) has them.
  local source_dir
  source_dir="$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)"
  if [ -z "$source_dir" ] || [ ! -f "$source_dir/LICENSES/LGPL-3.0-only.txt" ]; then
    mkdir "$staging/licenses"
    tar -xJf "${licenses[0]}" -C "$staging/licenses" --no-same-owner
    local unpacked=("$staging"/licenses/*)
    if [ ${#unpacked[@]} -ne 1 ] || [ ! -f "${unpacked[0]}/LICENSES/LGPL-3.0-only.txt" ]; then
      rm -rf "$staging"
      fail "$(basename "${licenses[0]}") holds other than one qt6-base-6.4.2* folder with LICENSES/"
    fi
    [ -n "$source_dir" ] && rm -rf "$source_dir"
    mv -T "${unpacked[0]}" "$cache/$(basename "${unpacked[0]}")"
  fi
  rm -rf "$windows_qt" "$windows_qt_switches"
  mv -T "$staging/$(basename "$windows_qt")" "$windows_qt"
  echo "$wanted_switches" >"$windows_qt_switches"
  rm -rf "$staging"
  exec 9>&-
  echo "Qt for Windows unpacked into $windows_qt ($(cat "$windows_qt_marker"))"
}

if ! cached_qt_usable; then
  [ -f "$qt_tarball" ] || skip "$why_not, and no prebuilt Qt in $prebuilt"
  cached_why_not="$why_not"
  prebuilt_verified || fail "$cached_why_not, and the prebuilt Qt does not verify: $why_not"
  unpack_prebuilt
fi
"$here/build.sh"
"$here/test.sh"
