# Where build-qt.sh puts the Qt it builds for Windows, the file that says the build is complete,
# and the file beside it that lists the switches it was built with (build-qt.sh --switches).
# Sourced by the scripts beside it.
windows_qt="${VELORAN_WINDOWS_CACHE:-/var/cache/veloran-windows}/qt-6.4.2-mingw64"
windows_qt_marker="$windows_qt/.veloran-complete"
windows_qt_switches="$windows_qt-switches.txt"
