#!/usr/bin/env bash
# Draws the program's icon in the sizes the desktop's icon theme and the window use, from the one
# drawing resources/ikona/kinotrax.svg. Run it after changing the drawing and commit the pictures
# (needs rsvg-convert: Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/ikona"
for s in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$s" -h "$s" kinotrax.svg -o "kinotrax-$s.png"
done
