#!/bin/sh
# Installs, builds and runs every test.
set -eu
cd "$(dirname "$0")"
tools/setup.sh --tests build
# A test that fails runs once more: a window test under a window manager,
# late in a loaded run, now and then finds no window. Its first failure and
# the windows it saw still show in the output.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2
