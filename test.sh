#!/bin/sh
# Installs, builds and runs every test.
set -eu
cd "$(dirname "$0")"
tools/setup.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
