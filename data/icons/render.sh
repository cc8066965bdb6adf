#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNG icons from their SVG drawings; run it after changing a drawing.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
for size in 16 24 32 48 64 128 256; do
  # Below 32 px the full drawing turns to mush; the small one has fewer, wider turns.
  if [ "$size" -lt 32 ]; then drawing=spulino-small.svg; else drawing=spulino.svg; fi
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$drawing" -o "hicolor/${size}x${size}/apps/spulino.png"
done
rsvg-convert -w 176 -h 132 ../about.svg -o ../about.png
