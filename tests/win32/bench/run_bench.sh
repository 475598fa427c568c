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
export WINEPREFIX="$build/wineprefix-bench"
trap 'bash "$here/wine_prefix.sh" stop' EXIT
bash "$here/wine_prefix.sh" start
win() { echo "Z:${1//\//\\}"; }
bash "$here/on_display.sh" wine "$build/tests/win32/bench/win32_start_watch.exe" "$rounds" \
    "$(win "$build/tests/win32/bench/win32_bare_window.exe")" \
    "$(win "$build/win32/tempovex.exe")" </dev/null 2>/dev/null
