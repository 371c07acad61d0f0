#!/bin/sh
# Installs what the project needs on a Debian machine and builds it, with
# the CMake options given (the test command's other builds).
# Usage: tools/setup.sh [BUILD_DIR [CMAKE_OPTION...]]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
if [ $# -gt 0 ]; then shift; fi
PACKAGES="cmake ninja-build g++ clang libclang-rt-dev clang-format pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libsdl2-dev libncurses-dev libx11-dev libcairo2-dev console-data xvfb xauth x11-xkb-utils xdotool xclip tmux poppler-utils ghostscript \
python3 openbox cups cups-bsd cups-client printer-driver-cups-pdf \
emscripten node-acorn chromium nodejs locales \
scdoc desktop-file-utils man-db groff-base dpkg-dev file \
vim valgrind"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# npm comes with Debian's npm package, or inside a nodejs that bundles it.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
# The browser tests' puppeteer-core, exactly as the lock file gives it.
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
ninja -C "$BUILD"
