#!/usr/bin/env bash
# Draws the program's icon from its SVG as PNG pictures at the sizes windows
# and desktops use, with Debian's rsvg-convert (librsvg2-bin):
#   packaging/make_png_icons.sh            (writes packaging/icons/)
# The running program takes its icon from these, built into it, since a PNG
# needs no image plug-in; the desktop's icon theme keeps the SVG. Run it
# again after changing tempovex.svg and commit the pictures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$here/icons"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/tempovex.svg" -o "$here/icons/tempovex-$size.png"
done
