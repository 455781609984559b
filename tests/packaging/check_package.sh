#!/usr/bin/env bash
# Builds the Debian package and checks it as an administrator meets it: the validators, its file
# list, and the program installed into a scratch root, finding its images, then removed without a
# trace. Usage: check_package.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
rm -f veloran_*.deb
cpack -G DEB >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=(veloran_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, found: ${debs[*]}"
deb=$build/${debs[0]}
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
# Videos are encoded by FFmpeg's libraries, which the program links.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libavcodec libavformat libavfilter libavutil libswscale; do
  grep -q "$library[0-9]" <<<"$depends" || fail "Depends lacks $library"
done

# Installed into an empty root with dpkg's own database, as apt-get would, minus the dependencies.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 \
  || { cat "$scratch/dpkg.log"; fail "dpkg -i"; }

echo "--- files"
# The paths, without the folders dpkg lists as well.
dpkg --root="$root" -L veloran | while read -r path; do [ -d "$root$path" ] || echo "$path"; done | sort \
  | tee "$scratch/files" | sed 's/^/  /'
diff -u "$here/package-files.txt" "$scratch/files" || fail "the package's files differ from package-files.txt"

echo "--- desktop-file-validate"
desktop=$(grep '^/usr/share/applications/.*\.desktop$' "$scratch/files")
desktop-file-validate "$root$desktop" || fail "desktop-file-validate"
echo "--- shared-mime-info"
# The lesson type: well-formed, accepted by the MIME database's own tool, resolving *.veloran, and
# the type the desktop entry opens, with the file's name passed to the program.
mime=$(grep '^/usr/share/mime/packages/.*\.xml$' "$scratch/files")
xmllint --noout "$root$mime" || fail "xmllint $mime"
mkdir -p "$scratch/mime/packages"
cp "$root$mime" "$scratch/mime/packages/"
XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" >"$scratch/mime.log" 2>&1 || { cat "$scratch/mime.log"; fail "update-mime-database"; }
[ ! -s "$scratch/mime.log" ] || { cat "$scratch/mime.log"; fail "update-mime-database complains"; }
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$root$mime")
grep -qx "$type:\*\.veloran" "$scratch/mime/globs" || fail "*.veloran does not resolve to $type"
grep -qx "MimeType=$type;" "$root$desktop" || fail "the desktop entry does not open $type"
grep -qx 'Exec=veloran %f' "$root$desktop" || fail "the desktop entry does not pass the file to the program"
echo "*.veloran is $type"
echo "--- appstreamcli validate --no-net"
appstreamcli validate --no-net "$root"$(grep '^/usr/share/metainfo/' "$scratch/files") || fail "appstreamcli"
echo "--- lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "--- the installed program"
program=$root/usr/bin/veloran
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "Veloran $version" ] || fail "--version"
data=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --print-data-folder) || fail "no data folder found"
[ "$data" = "$root/usr/share/veloran/data/" ] || fail "data folder: $data"
for image in font.tga schlitze.tga raster.tga lochmaske.tga; do
  [ -s "$data$image" ] || fail "missing $data$image"
done
echo "data folder: $data"
lessons=$(dirname "$data")/lessons
[ "$(ls "$lessons"/*.veloran | wc -l)" -ge 4 ] || fail "the built-in lessons are not beside the data folder: $lessons"
# The menu entry starts the installed program and shows the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$root$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"
[ -f "$root/usr/share/icons/hicolor/16x16/apps/$icon.png" ] || fail "Icon=$icon has no 16 px icon"

echo "--- removed"
dpkg --root="$root" --force-not-root --log=/dev/null -r veloran >"$scratch/dpkg.log" 2>&1 \
  || { cat "$scratch/dpkg.log"; fail "dpkg -r"; }
# The scratch root held nothing else, so anything left under usr/ is the package's.
left=$(find "$root/usr" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || fail "left behind after removal: $left"
echo "nothing left behind"
