# Where build-qt.sh puts the Qt it builds for Windows, and the file that says the build is complete.
# Sourced by the scripts beside it.
windows_qt="${VELORAN_WINDOWS_CACHE:-/var/cache/veloran-windows}/qt-6.4.2-mingw64"
windows_qt_marker="$windows_qt/.veloran-complete"
