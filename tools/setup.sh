#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Installs what a job needs on a Debian machine (apt-get, with sudo when not
# root), says what it installs, and builds the native programs.
# Usage: tools/setup.sh [--tests] [--web] [--list] [BUILD_DIR] [-DCMAKE_OPTION...]
#   (none)   building and running the programs: compiler, CMake, SDL2,
#            ncurses, cairo, X11 headers
#   --web    and the browser build: emscripten and node
#   --tests  and every test: GoogleTest, Google Benchmark, Xvfb, tmux,
#            chromium and puppeteer-core, CUPS, lintian... (implies --web)
#   --list   prints the packages of the job asked for and does nothing else
# CMake options configure the build (the test command's other builds).
# A second run installs nothing.
set -eu
cd "$(dirname "$0")/.."
BUILD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libncurses-dev libx11-dev libcairo2-dev zlib1g-dev scdoc"
WEB_PACKAGES="emscripten node-acorn nodejs"
TEST_PACKAGES="clang libclang-rt-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev vim valgrind \
console-data xvfb xauth x11-utils x11-xkb-utils xdotool xclip tmux poppler-utils ghostscript \
python3 openbox chromium locales cups cups-bsd cups-client printer-driver-cups-pdf \
desktop-file-utils man-db groff-base dpkg-dev file \
debhelper lintian appstream python3-markdown libxtst-dev xterm"
tests=no web=no list=no BUILD=build OPTIONS=""
for arg in "$@"; do
  case $arg in
    --tests) tests=yes web=yes ;;
    --web) web=yes ;;
    --list) list=yes ;;
    -D*) OPTIONS="$OPTIONS $arg" ;;
    *) BUILD=$arg ;;
  esac
done
PACKAGES=$BUILD_PACKAGES
[ $web = no ] || PACKAGES="$PACKAGES $WEB_PACKAGES"
[ $tests = no ] || PACKAGES="$PACKAGES $TEST_PACKAGES"
if [ $list = yes ]; then
  echo $PACKAGES
  exit 0
fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# npm comes with Debian's npm package, or inside a nodejs that bundles it.
[ $tests = no ] || command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  echo "tools/setup.sh: installing$missing" >&2
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
# The browser tests' puppeteer-core, exactly as the lock file gives it.
if [ $tests = yes ] && ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  echo "tools/setup.sh: installing puppeteer-core for the browser tests (npm ci in web/)" >&2
  (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
# The tests are built once asked for; a build folder that has them keeps them.
testing=""
[ $tests = no ] || testing="-DBUILD_TESTING=ON"
[ $tests = yes ] || [ -f "$BUILD/CMakeCache.txt" ] || testing="-DBUILD_TESTING=OFF"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $testing $OPTIONS >/dev/null
ninja -C "$BUILD"
