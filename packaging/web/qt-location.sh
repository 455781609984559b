# Where build-qt.sh puts the Qt it builds for WebAssembly, the file that says the build is
# complete, and the file beside it that lists the switches it was built with. Sourced by the
# scripts beside it.
web_cache="${VELORAN_WEB_CACHE:-/var/cache/veloran-web}"
web_qt="$web_cache/qt-6.4.2-wasm"
web_qt_marker="$web_qt/.veloran-complete"
web_qt_switches="$web_qt-switches.txt"
# emsdk's layout around Debian's emscripten, which Qt's configure looks for.
web_emsdk="$web_cache/emsdk"
