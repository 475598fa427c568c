#!/usr/bin/env bash
# Runs a Windows program under wine on the tests' private X screen, the one
# wine_prefix.sh started:
#   on_display.sh WINE PROGRAM.exe [ARGS...]
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix folder}"
display_file="$WINEPREFIX.display"
[[ -s "$display_file" ]] || { echo "no X screen: $display_file is missing (wine_prefix.sh start)" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"
wine="$1"
shift
exec "$wine" "$@"
