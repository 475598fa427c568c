#!/usr/bin/env bash
# Makes the Windows icon from the program's SVG with Debian's tools:
#   make_icon.sh tempovex.svg tempovex.ico
# rsvg-convert (librsvg2-bin) draws each size; icotool (icoutils) packs them,
# the largest as PNG, as Windows keeps it.
set -euo pipefail
svg="$1"
ico="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
small=()
for size in 16 20 24 32 40 48 64; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
    small+=("$work/$size.png")
done
rsvg-convert -w 256 -h 256 "$svg" -o "$work/256.png"
icotool -c -o "$ico" "${small[@]}" -r "$work/256.png"
