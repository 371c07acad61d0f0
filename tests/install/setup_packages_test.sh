#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# What ./run.sh installs is what building and running the programs needs:
# none of the tests' or the browser build's large packages, which --web and
# --tests add. Usage: setup_packages_test.sh SOURCE_DIR
set -eu
setup="$1/tools/setup.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { echo " $1 " | grep -q " $2 "; }
run=$("$setup" --list)
web=$("$setup" --web --list)
tests=$("$setup" --tests --list)
for p in cmake g++ libsdl2-dev libncurses-dev libcairo2-dev; do has "$run" $p || fail "run.sh lacks $p: $run"; done
for p in emscripten chromium nodejs npm libgtest-dev xvfb cups lintian; do
  ! has "$run" $p || fail "run.sh installs $p"
done
has "$web" emscripten || fail "--web lacks emscripten"
for p in emscripten chromium libgtest-dev xvfb cups lintian clang; do has "$tests" $p || fail "--tests lacks $p"; done
echo "setup packages test passed"
