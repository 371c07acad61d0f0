#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Builds the browser edition into a folder of static files.
# Usage: web/build.sh [HOST_BUILD_DIR [DIST_DIR]]
#   HOST_BUILD_DIR  the host build that gives the build-time tools and the
#                   programs' own files (default: build; built when missing)
#   DIST_DIR        where the page goes (default: web/dist)
# Serve DIST_DIR with any static server, e.g. python3 -m http.server.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
HOST=$(realpath -m "${1:-build}")
DIST=$(realpath -m "${2:-web/dist}")
WEB_BUILD="$HOST/web-wasm"
# Debian's emscripten runs its optimizer with the system's node modules.
export NODE_PATH=/usr/share/nodejs

command -v emcmake >/dev/null && [ -x "$HOST/tools/embed_bytes" ] && [ -f "$HOST/share/almadrin/icones.img" ] &&
  [ -f "$HOST/share/almadrin/icons/512x512/almadrin.png" ] || tools/setup.sh --web "$HOST"
emcmake cmake -S web -B "$WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOST_BUILD="$HOST" >/dev/null
ninja -C "$WEB_BUILD" almadrin

rm -rf "$DIST"
mkdir -p "$DIST/data"
cp "$WEB_BUILD/almadrin.js" "$WEB_BUILD/almadrin.wasm" "$DIST/"
cp web/page/* "$DIST/"
# The application icon, for the tab and the installed app.
for size in 32 48 192 256 512; do
  mkdir -p "$DIST/icons/${size}x$size"
  cp "$HOST/share/almadrin/icons/${size}x$size/almadrin.png" "$DIST/icons/${size}x$size/"
done
# The programs' own files, as the host's data directory holds them.
(cd "$HOST/share/almadrin" && find . -maxdepth 2 -type f \( -name '*.img' -o -name '*.dic' -o -name '*.aid' -o -name '*.FON' \) \
  | sed 's|^\./||' | sort) > "$DIST/data/files.txt"
while read -r f; do
  mkdir -p "$DIST/data/$(dirname "$f")"
  cp "$HOST/share/almadrin/$f" "$DIST/data/$f"
done < "$DIST/data/files.txt"
echo "the browser edition is in $DIST"
