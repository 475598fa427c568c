#!/usr/bin/env bash
# The Tape benchmark for the Windows build, under wine on a private X
# screen, in a prefix of its own: tapes of 1,000, 10,000 and 100,000
# entries, each beside an empty tape, as bench/tape measures the Qt build
# (tape_bench.cpp says what each figure is). Reports; never fails on a
# figure.
#   bench/win32/run_tape_bench.sh BUILD_DIR [ROUNDS] [PRESSES]
#   (a cross build; defaults: 6 start-up rounds, 25 presses)
set -euo pipefail
build="$(cd "$1" && pwd)"
rounds="${2:-6}"
presses="${3:-25}"
opens=8
# A figure stops taking samples after this long, once it has three.
budget_ms=20000
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The wine prefix and X screen of the window tests, made afresh here.
wine_tools="$root/tests/win32"
cmake --build "$build" -j "${TEMPOVEX_JOBS:-4}" --target tempovex win32_tape_bench >/dev/null
# As they ship: without debug information, which wine would map in and
# count in the working set.
programs="$build/bench-programs"
mkdir -p "$programs"
x86_64-w64-mingw32-strip -o "$programs/tempovex.exe" "$build/win32/tempovex.exe"
x86_64-w64-mingw32-strip -o "$programs/win32_tape_bench.exe" \
    "$build/bench/win32/win32_tape_bench.exe"
export WINEPREFIX="$build/wineprefix-tape-bench"
samples="$(mktemp)"
log="$(mktemp)"
trap 'bash "$wine_tools/wine_prefix.sh" stop; rm -f "$samples" "$log"' EXIT
bash "$wine_tools/wine_prefix.sh" start
win() { echo "Z:${1//\//\\}"; }
bash "$wine_tools/on_display.sh" wine "$programs/win32_tape_bench.exe" \
    "$rounds" "$presses" "$opens" "$budget_ms" "$(win "$programs/tempovex.exe")" \
    </dev/null >"$samples" 2>"$log" ||
    { echo "win32_tape_bench failed:" >&2; tail -20 "$log" >&2; }
awk -v title="Tape benchmark, Windows build under wine ($rounds start-up rounds, up to $presses presses and $opens openings): medians" \
    -f "$root/bench/tape_table.awk" "$samples"
