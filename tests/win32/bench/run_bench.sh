#!/usr/bin/env bash
# Start-up of tempovex.exe next to the bare Win32 window, under wine on a
# private X screen, in a prefix of their own. Reports; never fails on a
# figure.
#   tests/win32/bench/run_bench.sh BUILD_DIR [ROUNDS]   (a cross build; default 20)
set -euo pipefail
build="$(cd "$1" && pwd)"
rounds="${2:-20}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake --build "$build" --target tempovex win32_bare_window win32_start_watch >/dev/null
# Both as they ship: without debug information, which wine would map in and
# count in the working set.
programs="$build/bench-programs"
mkdir -p "$programs"
x86_64-w64-mingw32-strip -o "$programs/win32_bare_window.exe" \
    "$build/tests/win32/bench/win32_bare_window.exe"
x86_64-w64-mingw32-strip -o "$programs/tempovex.exe" "$build/win32/tempovex.exe"
export WINEPREFIX="$build/wineprefix-bench"
trap 'bash "$here/wine_prefix.sh" stop' EXIT
bash "$here/wine_prefix.sh" start
win() { echo "Z:${1//\//\\}"; }
bash "$here/on_display.sh" wine "$build/tests/win32/bench/win32_start_watch.exe" "$rounds" \
    "$(win "$programs/win32_bare_window.exe")" "$(win "$programs/tempovex.exe")" \
    </dev/null 2>/dev/null
