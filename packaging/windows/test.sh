#!/usr/bin/env bash
# Tries the Windows build under Wine on a virtual display of its own, against the Linux program:
# the portable folder, unpacked into a fresh Wine prefix, starts; the panel has the Linux panel's
# layout; each model window draws the Linux picture of the same state; the command line answers
# alike and --render draws the same pictures, in English and German; the installer installs
# silently, for all users and for one, and its uninstaller removes every file and key; clicked
# through for all users, its finish page has the shell start Veloran, not the installer itself.
#
#   packaging/windows/test.sh          (after packaging/windows/build.sh)
#
# VELORAN_WINDOWS_BUILD_DIR: where build.sh put the zip and the installer (build-windows/);
# VELORAN_BUILD_DIR: the Linux build to compare with (build/, built here when needed);
# The screenshots stay in build-windows/test-shots; windows-panel.png and windows-tube.png there
# are the README's pictures in docs/.
#
# Tolerances (Wine's OpenGL is the host's Mesa llvmpipe, the same rasterizer as the Linux
# program's, so the pictures agree closely):
#   --render pictures and model windows: at most 0.5 % of the pixels differ by more than 4 % of
#     full scale (about 10 of 255 levels) in colour distance;
#   panel layout: same client size, and every straight edge of a control (see control_edges) has
#     its counterpart on the other system: within 2 pixels across, within 10 % in length and at
#     most 8 pixels up or down. Windows measures Tahoma 8 pt with 13-pixel lines where FreeType
#     on Linux gives 11, so the tab bar and the page header are taller and the rows below them
#     sit 8 pixels lower; no edge may be missing or extra, and with no slack up or down 21 of the
#     65 edges find no partner.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tools/deps.sh"
veloran_install_missing "${VELORAN_WINDOWS_PACKAGES[@]}" || exit 1

windows_build="${VELORAN_WINDOWS_BUILD_DIR:-$root/build-windows}"
linux_build="${VELORAN_BUILD_DIR:-$root/build}"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/cmake/CMakeCache.txt" 2>/dev/null)"
zip="$windows_build/veloran-$version-windows-x64.zip"
setup="$windows_build/veloran-$version-setup.exe"
if [ -z "$version" ] || [ ! -f "$zip" ] || [ ! -f "$setup" ]; then
  echo "No Windows build in $windows_build: run packaging/windows/build.sh first." >&2
  exit 1
fi
[ -f "$linux_build/CMakeCache.txt" ] || cmake -S "$root" -B "$linux_build" -G Ninja >/dev/null
cmake --build "$linux_build" --target veloran veloran_data >/dev/null || exit 1
linux_veloran="$linux_build/veloran"

failures=0
pass() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }

work="$(mktemp -d /tmp/veloran-wine.XXXXXX)"
shots="$windows_build/test-shots"  # kept, to look at when a comparison fails
rm -rf "$shots"
mkdir -p "$shots"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No offer to install Mono or Gecko; and no menu entries, icons and file types of the prefix's
# programs in this machine's own desktop menu (Wine's menu builder copies the Start menu there).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# A display number no one else holds.
display=97
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
finish() {
  wineserver -k >/dev/null 2>&1
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Both programs start as a new user's: no language or colours remembered from this machine.
export XDG_CONFIG_HOME="$work/linux-config"

# German for both programs without a system locale: a German locale of our own for Wine (which
# takes Windows' display language from it); Qt on Linux reads the name alone.
mkdir -p "$work/locale"
if ! localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8"; then
  echo "cannot make a German locale for Wine (is the locales package installed?)" >&2
  exit 1
fi
language_environment() {
  if [ "$1" = de ]; then
    echo "LOCPATH=$work/locale LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8"
  else
    echo "LC_ALL=C.UTF-8 LANG=C.UTF-8"
  fi
}

wineboot -i >/dev/null 2>&1
wineserver -w
# Windows keeps Tahoma, the panel's font, in its Fonts folder. Debian's Wine ships a Tahoma of its
# own (fonts-wine) but does not load it, so the prefix gets it where Windows has it.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# The portable folder, unpacked where a teacher's USB stick might be: spaces and umlauts.
drive_c="$WINEPREFIX/drive_c"
portable_windows='C:\Unterricht Physik\Müller'
portable="$drive_c/Unterricht Physik/Müller"
mkdir -p "$portable"
unzip -q "$zip" -d "$work/unzipped"
mv "$work/unzipped/veloran-$version-windows-x64"/* "$portable/"
wine_veloran() { wine "$portable/veloran.exe" "$@"; }

# Wine prints Windows line ends; Qt names the program as it was called, path and all.
normalized() { tr -d '\r' | sed "s|$linux_veloran|veloran|g; s|${portable_windows//\\/\\\\}\\\\veloran|veloran|g; s/veloran\\.exe/veloran/g"; }

# ---- the command line

command_line_case() {
  local name="$1"; shift
  local linux_out linux_err linux_status wine_out wine_err wine_status
  linux_out="$("$linux_veloran" "$@" 2>"$work/linux.err" | normalized)"; linux_status=${PIPESTATUS[0]}
  wine_out="$(wine_veloran "$@" 2>"$work/wine.err" | normalized)"; wine_status=${PIPESTATUS[0]}
  linux_err="$(normalized <"$work/linux.err")"
  wine_err="$(normalized <"$work/wine.err" | grep -v '^wine: \|^[0-9a-f]*:err:\|^[0-9a-f]*:fixme:')"
  if [ "$wine_status" = "$linux_status" ] && [ "$wine_out" = "$linux_out" ] && [ "$wine_err" = "$linux_err" ]; then
    pass "command line: $name (status $wine_status)"
  else
    fail "command line: $name: Linux status $linux_status, Windows status $wine_status"
    diff <(echo "$linux_out"; echo "$linux_err") <(echo "$wine_out"; echo "$wine_err") | head -20
  fi
}
command_line_case "--version" --version
command_line_case "--help" --help
command_line_case "an unknown option" --no-such-option
command_line_case "an unknown language" --lang xx
command_line_case "a render option without --render" --size 10x10
if [ "$(wine_veloran --print-data-folder | normalized)" = "$portable_windows\\data\\" ] ||
   [ "$(wine_veloran --print-data-folder | normalized)" = "${portable_windows//\\//}/data/" ]; then
  pass "the data folder is found beside veloran.exe"
else
  fail "data folder: $(wine_veloran --print-data-folder 2>&1 | normalized)"
fi

# ---- pictures drawn by --render

# How many pixels of two pictures differ by more than FUZZ percent; "size" when their sizes differ.
differing_pixels() {
  local fuzz="$1" first="$2" second="$3" count
  if [ "$(identify -format '%wx%h' "$first")" != "$(identify -format '%wx%h' "$second")" ]; then
    echo size
    return
  fi
  count="$(compare -metric AE -fuzz "$fuzz%" "$first" "$second" null: 2>&1)"
  echo "${count%% *}"
}
# Whether at most PERMILLE thousandths of the pixels differ by more than FUZZ percent.
pictures_agree() {
  local fuzz="$1" permille="$2" first="$3" second="$4" count pixels
  count="$(differing_pixels "$fuzz" "$first" "$second")"
  [ "$count" = size ] && { echo "sizes differ"; return 1; }
  pixels=$(( $(identify -format '%w*%h' "$first") ))
  echo "$count of $pixels pixels differ"
  [ $((count * 1000)) -le $((pixels * permille)) ]
}

render_states=(
  "tube --set EinschaltenBtn=1 --set horizontalTrack=40 --set verticalTrack=60 --pose 25,-35,0,0,0,-12,1.05"
  "tube --set TVBtn=1 --set EinschaltenBtn=1 --set LochmaskeCheck=1 --set ColorElectronsCheck=1 --set showCaptionsRoehre=1 --set KathodeCaption=1 --set AnodeCaption=1"
  "lcd --set LCDTurnedOn=1 --set LCDLightProgress=5 --set LCDColorR=100 --set LCDColorG=50 --set ShowPixelR=1 --set ShowPixelB=1 --set showCaptionsLCD=1"
  "plasma --set PlasmaPixelsX=3 --set PlasmaPixelsY=2 --set PlasmaTranslateLayers=100 --set showCaptionsPlasma=1"
)
for language in en de; do
  for index in "${!render_states[@]}"; do
    read -r -a state <<<"${render_states[$index]}"
    linux_picture="$work/render-$language-$index-linux.png"
    wine_picture="$work/render-$language-$index-windows.png"
    "$linux_veloran" --lang "$language" --render "${state[@]}" --size 640x400 --output "$linux_picture"
    # Wine's own program names the output file in Windows' terms.
    wine_veloran --lang "$language" --render "${state[@]}" --size 640x400 --output "Z:$wine_picture" >"$work/wine.out" 2>&1
    status=$?
    if [ $status -ne 0 ] || [ ! -f "$wine_picture" ]; then
      fail "--render ${state[0]} ($language) #$index: status $status: $(tr -d '\r' <"$work/wine.out" | tail -3)"
    elif result="$(pictures_agree 4 5 "$linux_picture" "$wine_picture")"; then
      pass "--render ${state[0]} ($language) #$index matches Linux: $result"
    else
      fail "--render ${state[0]} ($language) #$index differs from Linux: $result"
      cp "$linux_picture" "$wine_picture" "$shots/" 2>/dev/null
    fi
  done
done

# ---- the panel and the model windows, driven as a user would

# The model window's picture inside the model area, as Qt's Fusion style frames it.
model_picture_area="513x449+221+24"

# Starts the command after LANGUAGE as a user would, with no options, waits for its main window
# and sets session_pid and session_window.
start_session() {
  local language="$1"; shift
  # env becomes the program, so that session_pid is the program's.
  env $(language_environment "$language") "$@" >"$work/session.log" 2>&1 &
  session_pid=$!
  session_window="$(timeout 120 xdotool search --sync --onlyvisible --name 'Veloran - ' 2>/dev/null | head -n 1)"
  [ -n "$session_window" ] && sleep 2  # its first paint
}
stop_session() {
  kill "$session_pid" 2>/dev/null
  wait "$session_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  # Until its window has gone, a new session could find the old one.
  while xdotool search --onlyvisible --name 'Veloran - ' >/dev/null 2>&1; do sleep 0.2; done
}
# Saves the main window's client area, as the screen shows it, as FILE. The window is looked up
# each time: Qt makes it anew when the first model window brings OpenGL into it.
grab_window() {
  local geometry X Y WIDTH HEIGHT SCREEN WINDOW
  session_window="$(xdotool search --onlyvisible --name 'Veloran - ' 2>/dev/null | head -n 1)"
  geometry="$(xdotool getwindowgeometry --shell "$session_window" 2>/dev/null)" || return 1
  eval "$geometry"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
# Clicks a screen-type button and saves the model window's picture as FILE once it is there and
# two grabs a second apart agree (the first frames may still be coming), within two minutes.
open_model() {
  local model="$1" file="$2" before="$work/before.png" now="$work/now.png" last="$work/last.png"
  local -a buttons=()
  # Under load the panel may not be painted yet when its window shows: wait for its buttons.
  for _ in $(seq 30); do
    grab_window "$before" && mapfile -t buttons < <(screen_type_buttons "$before")
    [ ${#buttons[@]} -eq 3 ] && break
    sleep 1
  done
  local -A button_index=([tube]=0 [lcd]=1 [plasma]=2)
  local button="${buttons[${button_index[$model]}]:-}"
  [ -n "$button" ] || return 1
  convert "$before" -crop "$model_picture_area" +repage "$before"
  xdotool mousemove --window "$session_window" $button click 1
  rm -f "$last"
  for _ in $(seq 120); do
    sleep 1
    grab_window "$now" || continue  # between the old window and the new one
    convert "$now" -crop "$model_picture_area" +repage "$now"
    if [ "$(differing_pixels 0 "$before" "$now")" != 0 ] && [ -f "$last" ] &&
       [ "$(differing_pixels 0 "$last" "$now")" = 0 ]; then
      cp "$now" "$file"
      return 0
    fi
    cp "$now" "$last"
  done
  return 1
}

# The panel's layout, without its texts: its straight edges, as "h X Y LENGTH" across and
# "v X Y LENGTH" down, where the brightness steps between neighbouring pixels over 40 pixels
# across or 16 down. Letters' strokes are shorter, so the two systems' different font rasterizing
# leaves them out; buttons, pages, tabs and frames are in, outlined or filled.
control_edges() {
  local kind shape roll
  for kind in h v; do
    if [ $kind = h ]; then shape=rectangle:40x1 roll=+0+1; else shape=rectangle:1x16 roll=+1+0; fi
    convert "$1" -colorspace gray \( +clone -roll $roll \) -compose difference -composite \
      -threshold 10% -morphology Open $shape \
      -define connected-components:verbose=true -connected-components 4 null: |
      awk -v kind=$kind '$NF == "gray(255)" {
        split($2, box, /[x+]/)  # width, height, x, y
        if (kind == "h" && box[2] <= 2) print "h", box[3], box[4], box[1]
        if (kind == "v" && box[1] <= 2) print "v", box[3], box[4], box[2]
      }'
  done
}
# The edges in FIRST with no counterpart in SECOND (see the tolerances above).
unmatched_edges() {
  awk 'FNR == NR { kind[++n] = $1; x[n] = $2; y[n] = $3; length_of[n] = $4; next }
    {
      found = 0
      for (i = 1; i <= n && !found; i++) {
        slack = (length_of[i] > $4 ? length_of[i] : $4) / 10
        if (slack < 2) slack = 2
        found = kind[i] == $1 && (x[i] - $2) ^ 2 <= 4 && (y[i] - $3) ^ 2 <= 64 &&
                (length_of[i] - $4) ^ 2 <= slack ^ 2
      }
      if (!found) print
    }' "$2" "$1"
}
# The centres of the three screen-type buttons (tube, LCD, plasma), as window coordinates, from
# the edges of a panel grabbed as FILE: the left sides of the panel's tall buttons, top to bottom.
screen_type_buttons() {
  control_edges "$1" | awk '$1 == "v" && $2 < 10 && $4 >= 30 && $4 <= 45 { print $2 + 100, $3 + int($4 / 2) }' |
    sort -n -k2 | head -n 3
}
declare -A panel_title
declare -A expected_title=([en]="Presentation: Veloran - Main Window" [de]="Präsentation: Veloran - Hauptfenster")
linux_program=("$linux_veloran")
windows_program=(wine "$portable/veloran.exe")
(cd "$portable" && find . | sort) >"$work/portable-before"
for language in en de; do
  panel_title=()
  for side in linux windows; do
    program="${side}_program[@]"
    start_session "$language" "${!program}"
    if [ -z "$session_window" ]; then
      fail "panel ($language, $side): no main window appeared: $(tr -d '\r' <"$work/session.log" | tail -3)"
      continue
    fi
    grab_window "$shots/panel-$language-$side.png"
    panel_title[$side]="$(xdotool getwindowname "$session_window")"
    stop_session
  done
  # The title is translated, so it tells which language each program chose from its system's.
  if [ "${panel_title[windows]:-}" = "${panel_title[linux]:-}" ] && [ "${panel_title[linux]:-}" = "${expected_title[$language]}" ]; then
    pass "panel ($language): the display language gives the title \"${panel_title[windows]}\" as on Linux"
  else
    fail "panel ($language): title \"${panel_title[windows]:-}\" on Windows, \"${panel_title[linux]:-}\" on Linux"
  fi
  linux_panel="$shots/panel-$language-linux.png"
  windows_panel="$shots/panel-$language-windows.png"
  if [ -f "$linux_panel" ] && [ -f "$windows_panel" ]; then
    linux_size="$(identify -format '%wx%h' "$linux_panel")"
    windows_size="$(identify -format '%wx%h' "$windows_panel")"
    control_edges "$linux_panel" >"$work/linux-edges"
    control_edges "$windows_panel" >"$work/windows-edges"
    only_linux="$(unmatched_edges "$work/linux-edges" "$work/windows-edges")"
    only_windows="$(unmatched_edges "$work/windows-edges" "$work/linux-edges")"
    if [ "$linux_size" != "$windows_size" ]; then
      fail "panel ($language): $windows_size on Windows, $linux_size on Linux"
    elif [ ! -s "$work/linux-edges" ]; then
      fail "panel ($language): no control's edges found in the Linux panel"
    elif [ -z "$only_linux$only_windows" ]; then
      pass "panel ($language): $windows_size, all $(wc -l <"$work/linux-edges") edges of its controls where they are on Linux"
    else
      fail "panel ($language): controls placed differently from Linux; edges only on Linux:" \
        $only_linux "; only on Windows:" $only_windows
    fi
  fi

  for model in tube lcd plasma; do
    for side in linux windows; do
      program="${side}_program[@]"
      # Under Wine on a loaded machine the first GL window now and then never settles into one
      # picture; a second session shows whether the program or the run was at fault.
      for attempt in 1 2; do
        start_session "$language" "${!program}"
        if [ -n "$session_window" ] && open_model "$model" "$shots/$model-$language-$side.png"; then
          stop_session
          break
        fi
        cp "$work/before.png" "$shots/$model-$language-$side-before.png" 2>/dev/null
        cp "$work/now.png" "$shots/$model-$language-$side-last.png" 2>/dev/null
        stop_session
        if [ $attempt = 2 ]; then
          fail "$model window ($language, $side): no picture appeared twice: $(tr -d '\r' <"$work/session.log" | tail -3)"
        else
          echo "note  $model window ($language, $side): no picture appeared; trying a new session"
        fi
      done
    done
    linux_picture="$shots/$model-$language-linux.png"
    windows_picture="$shots/$model-$language-windows.png"
    [ -f "$linux_picture" ] && [ -f "$windows_picture" ] || continue
    if result="$(pictures_agree 4 5 "$linux_picture" "$windows_picture")"; then
      pass "$model window ($language) draws the Linux picture: $result"
    else
      fail "$model window ($language) differs from Linux: $result"
    fi
  done
done

# The panel with the tube's window open, for the README.
start_session en "${windows_program[@]}"
if [ -n "$session_window" ]; then
  grab_window "$shots/windows-panel.png"
  open_model tube "$work/tube-native.png" && grab_window "$shots/windows-tube.png"
fi
stop_session
(cd "$portable" && find . | sort) >"$work/portable-after"
if diff -q "$work/portable-before" "$work/portable-after" >/dev/null; then
  pass "nothing was written into the portable folder"
else
  fail "the program wrote into its folder: $(diff "$work/portable-before" "$work/portable-after" | grep '^>' | head -5)"
fi

# ---- the installer

# The value of a registry key (its default value when no name is given), or nothing.
registry_value() {
  local key="$1" name="${2:-}"
  if [ -n "$name" ]; then
    wine reg query "$key" /v "$name" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$name *REG_[A-Z_]* *//p"
  else
    wine reg query "$key" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'
  fi
}

# MODE: AllUsers or CurrentUser; ROOT: the registry root that mode writes to.
installer_case() {
  local mode="$1" root_key="$2"
  local classes="$root_key\\Software\\Classes"
  local uninstall_key="$root_key\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veloran"
  wine "$setup" /S "/$mode"
  wineserver -w
  local location folder missing=0
  location="$(registry_value "$uninstall_key" InstallLocation)"
  folder="$(winepath -u "$location" 2>/dev/null)"
  if [ -z "$location" ] || [ ! -f "$folder/veloran.exe" ]; then
    fail "installer /$mode: nothing installed (InstallLocation '$location')"
    return
  fi
  (cd "$portable" && find . -type f) >"$work/expected-files"
  while read -r file; do [ -f "$folder/$file" ] || missing=$((missing + 1)); done <"$work/expected-files"
  [ $missing -eq 0 ] && pass "installer /$mode: every file of the portable folder is in $location" ||
    fail "installer /$mode: $missing files missing in $location"
  local shortcut
  shortcut="$(find "$drive_c" -name Veloran.lnk -path '*Start Menu/Programs*' | head -n 1)"
  [ -n "$shortcut" ] && pass "installer /$mode: Start-menu entry ${shortcut#$drive_c/}" ||
    fail "installer /$mode: no Start-menu entry"
  local class command
  class="$(registry_value "$classes\\.veloran")"
  command="$(registry_value "$classes\\$class\\shell\\open\\command")"
  [ "$class" = Veloran.Lesson ] && [ "$command" = "\"$location\\veloran.exe\" \"%1\"" ] &&
    pass "installer /$mode: .veloran files open with $command" ||
    fail "installer /$mode: .veloran association: class '$class', command '$command'"

  # The uninstaller copies itself away and returns at once; the server waits for it.
  wine "$folder/uninstall.exe" /S "/$mode"
  wineserver -w
  local left
  left="$(find "$folder" 2>/dev/null | head -5)"
  [ -z "$left" ] && pass "uninstaller /$mode: the program folder is gone" ||
    fail "uninstaller /$mode left: $left"
  [ -z "$(find "$drive_c" -name Veloran.lnk)" ] && pass "uninstaller /$mode: the Start-menu entry is gone" ||
    fail "uninstaller /$mode: the Start-menu entry is left"
  local keys_left=""
  for key in "$classes\\.veloran" "$classes\\Veloran.Lesson" "$uninstall_key"; do
    wine reg query "$key" >/dev/null 2>&1 && keys_left="$keys_left $key"
  done
  [ -z "$keys_left" ] && pass "uninstaller /$mode: its registry keys are gone" ||
    fail "uninstaller /$mode left keys:$keys_left"
}
installer_case AllUsers HKLM
installer_case CurrentUser HKCU

# Who started what, from such a trace: "CHILD PARENT COMMAND LINE", the process ids in hex.
started_processes() {
  awk '
    function unescaped(text) {
      gsub(/\\\\/, "\001", text); gsub(/\\"/, "\"", text); gsub(/\001/, "\\", text)
      return text
    }
    { sub(/\r$/, ""); split($1, ids, ":"); thread = ids[1] ":" ids[2] }
    /:trace:process:CreateProcessInternalW app .* cmdline L"/ {
      line = $0; sub(/.* cmdline L"/, "", line); sub(/"$/, "", line)
      command[thread] = unescaped(line)
    }
    /:trace:process:CreateProcessInternalW started process pid / { print $(NF - 2), ids[1], command[thread] }
  ' "$1"
}

# The finish page, clicked through as a user would: for all users (the choice an administrator's
# installer offers first), into the folder offered, "Run Veloran" left ticked, Finish. Wine's
# process trace (each line led by the process's id) tells who started whom: Veloran must be
# started by explorer.exe, given the program's path, and not by the installer. Under Wine every
# installer runs as an administrator, so this is what an elevated installer does on Windows;
# that Windows' Explorer then starts the program unelevated cannot be seen under Wine.
finish_page_case() {
  local trace="$work/finish-page.trace" uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veloran"
  WINEDEBUG=+pid,trace+process wine "$setup" >/dev/null 2>"$trace" &
  local setup_pid=$! setup_window location="" program_window
  setup_window="$(timeout 60 xdotool search --sync --onlyvisible --name 'Veloran Setup' 2>/dev/null | head -n 1)"
  if [ -z "$setup_window" ]; then
    fail "installer's finish page: the installer's window did not appear"
    kill "$setup_pid" 2>/dev/null
    return
  fi
  press() { sleep 1; xdotool windowfocus --sync "$setup_window" 2>/dev/null; xdotool key "$1"; }
  press Return  # who to install for: for all users, as offered
  press Return  # where: the folder offered; Install
  # The uninstaller's key is the installation's last step; the finish page follows at once.
  for _ in $(seq 120); do
    location="$(registry_value "$uninstall_key" InstallLocation)"
    [ -n "$location" ] && break
    sleep 1
  done
  sleep 2
  grab_finish() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$setup_window" 2>/dev/null)" &&
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/installer-finish.png"
  }
  grab_finish
  press Return  # Finish, with "Run Veloran" ticked
  for _ in $(seq 60); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 1; done
  if kill -0 "$setup_pid" 2>/dev/null; then
    fail "installer's finish page: the installer was still open a minute after Finish"
    kill "$setup_pid" 2>/dev/null
  fi
  wait "$setup_pid" 2>/dev/null
  program_window="$(timeout 120 xdotool search --sync --onlyvisible --name 'Veloran - ' 2>/dev/null | head -n 1)"
  sleep 1
  started_processes "$trace" >"$work/started"
  local program="\"$location\\veloran.exe\"" program_pid starter starter_command
  program_pid="$(PROGRAM="$program" awk 'index($0, ENVIRON["PROGRAM"]) == length($1) + length($2) + 3 { print $1; exit }' "$work/started")"
  starter="$(awk -v pid="$program_pid" '$1 == pid { print $2; exit }' "$work/started")"
  starter_command="$(awk -v pid="$starter" '$1 == pid { sub(/^[^ ]* [^ ]* /, ""); print; exit }' "$work/started")"
  if [ -z "$location" ]; then
    fail "installer's finish page: nothing installed"
  elif [ -z "$program_pid" ]; then
    fail "installer's finish page: Finish started no $program"
  elif [[ "$starter_command" == *'explorer.exe" '"$program" ]]; then
    pass "installer's finish page: Veloran is started by the shell ($starter_command), not by the installer"
  else
    fail "installer's finish page: $program was started by process $starter (${starter_command:-the installer itself}), not by explorer.exe"
  fi
  [ -n "$program_window" ] && pass "installer's finish page: Veloran's window appeared" ||
    fail "installer's finish page: no window of Veloran appeared"
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  while xdotool search --onlyvisible --name 'Veloran - ' >/dev/null 2>&1; do sleep 0.2; done
  local folder
  folder="$(winepath -u "$location" 2>/dev/null)"
  if [ -n "$location" ]; then
    wine "$folder/uninstall.exe" /S /AllUsers
    wineserver -w
    [ -z "$(find "$folder" 2>/dev/null | head -1)" ] && pass "uninstaller after the finish page: the program folder is gone" ||
      fail "uninstaller after the finish page left: $(find "$folder" | head -5)"
  fi
}
finish_page_case

echo
if [ $failures -eq 0 ]; then
  echo "Windows checks under Wine: all passed"
else
  echo "Windows checks under Wine: $failures failed"
fi
echo "screenshots: $shots"
[ $failures -eq 0 ]
