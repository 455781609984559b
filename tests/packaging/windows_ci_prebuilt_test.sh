#!/usr/bin/env bash
# packaging/windows/ci.sh against a made-up prebuilt Qt in a scratch folder, with an empty cache:
# it skips the Windows checks only when there is no prebuilt Qt, and fails them when one is there
# but does not verify. No case gets as far as building anything.
# Usage: windows_ci_prebuilt_test.sh SOURCE_ROOT
set -uo pipefail
ci="$1/packaging/windows/ci.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
faults=0

# A prebuilt folder as pack-qt.sh leaves it, with the checksums of what is in it.
make_prebuilt() {
  local folder="$1" switches="$2" holds="$3"
  mkdir -p "$folder/content/$holds" "$folder/content/qt6-base-6.4.2+dfsg/LICENSES"
  touch "$folder/content/$holds/.veloran-complete" "$folder/content/qt6-base-6.4.2+dfsg/LICENSES/LGPL-3.0-only.txt"
  tar -cJf "$folder/qt-6.4.2-mingw64.tar.xz" -C "$folder/content" "$holds"
  tar -cJf "$folder/qt6-base-6.4.2+dfsg-licenses.tar.xz" -C "$folder/content" qt6-base-6.4.2+dfsg
  rm -rf "$folder/content"
  echo "$switches" >"$folder/configure-switches.txt"
  (cd "$folder" && sha256sum qt-6.4.2-mingw64.tar.xz qt6-base-6.4.2+dfsg-licenses.tar.xz configure-switches.txt >SHA256SUMS)
}

# Runs ci.sh on the prebuilt folder; expects its exit code and a line saying why.
expect() {
  local what="$1" folder="$2" code="$3" said="$4"
  local cache="$scratch/cache-$RANDOM"
  local out
  out="$(VELORAN_WINDOWS_PREBUILT="$folder" VELORAN_WINDOWS_CACHE="$cache" "$ci" 2>&1)"
  local got=$?
  if [ "$got" -ne "$code" ] || ! grep -qF -- "$said" <<<"$out"; then
    echo "FAIL: $what: exit code $got (wanted $code), said:" >&2
    echo "$out" >&2
    faults=$((faults + 1))
  else
    echo "ok: $what"
  fi
}

switches="$("$1/packaging/windows/build-qt.sh" --switches)"

mkdir "$scratch/none"
expect "no prebuilt Qt" "$scratch/none" 0 "Windows checks skipped: no complete Qt for Windows"

make_prebuilt "$scratch/damaged" "$switches" qt-6.4.2-mingw64
echo garbage >>"$scratch/damaged/qt-6.4.2-mingw64.tar.xz"
expect "a tarball that does not match its checksum" "$scratch/damaged" 1 "qt-6.4.2-mingw64.tar.xz does not match its checksum"

make_prebuilt "$scratch/unlisted" "$switches" qt-6.4.2-mingw64
sed -i '/configure-switches.txt/d' "$scratch/unlisted/SHA256SUMS"
expect "a file the sums do not list" "$scratch/unlisted" 1 "has no checksum for configure-switches.txt"

make_prebuilt "$scratch/nolicences" "$switches" qt-6.4.2-mingw64
rm "$scratch/nolicences/qt6-base-6.4.2+dfsg-licenses.tar.xz"
expect "no licence tarball" "$scratch/nolicences" 1 "not one licence tarball"

make_prebuilt "$scratch/switches" "$(echo "$switches" | sed 's/-DFEATURE_pdf=ON/-DFEATURE_pdf=OFF/')" qt-6.4.2-mingw64
expect "other switches" "$scratch/switches" 1 "FEATURE_pdf: -DFEATURE_pdf=ON in build-qt.sh, -DFEATURE_pdf=OFF in configure-switches.txt"

# Past the checks ci.sh installs what is missing of the packages, which a test must not do.
source "$1/tools/deps.sh"
installed=1
for package in "${VELORAN_PACKAGES[@]}" "${VELORAN_WINDOWS_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || installed=0
done
if [ "$installed" -eq 1 ]; then
  make_prebuilt "$scratch/other" "$switches" something-else
  expect "a tarball that holds something else" "$scratch/other" 1 "qt-6.4.2-mingw64.tar.xz holds other than qt-6.4.2-mingw64/"
else
  echo "not tried without the packages for Windows: a tarball that holds something else"
fi

exit $((faults > 0))
