#!/usr/bin/env bash
# Start-up of tempovex.exe next to the bare Win32 window, under wine on a
# private X screen, in a prefix of their own. Reports; never fails on a
# figure.
#   bench/win32/run_bench.sh BUILD_DIR [ROUNDS]   (a cross build; default 20)
set -euo pipefail
build="$(cd "$1" && pwd)"
rounds="${2:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The wine prefix and X screen of the window tests, made afresh here.
wine_tools="$root/tests/win32"
cmake --build "$build" --target tempovex win32_bare_window win32_start_watch >/dev/null
# Both as they ship: without debug information, which wine would map in and
# count in the working set.
programs="$build/bench-programs"
mkdir -p "$programs"
x86_64-w64-mingw32-strip -o "$programs/win32_bare_window.exe" \
    "$build/bench/win32/win32_bare_window.exe"
x86_64-w64-mingw32-strip -o "$programs/tempovex.exe" "$build/win32/tempovex.exe"
export WINEPREFIX="$build/wineprefix-bench"
trap 'bash "$wine_tools/wine_prefix.sh" stop' EXIT
bash "$wine_tools/wine_prefix.sh" start
win() { echo "Z:${1//\//\\}"; }
bash "$wine_tools/on_display.sh" wine "$build/bench/win32/win32_start_watch.exe" "$rounds" \
    "$(win "$programs/win32_bare_window.exe")" "$(win "$programs/tempovex.exe")" \
    </dev/null 2>/dev/null
