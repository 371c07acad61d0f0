#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Installs, builds and runs every test, then the gates that keep the code's
# rules: no warning from GCC or clang, the unit tests, the scenarios and
# the fuzz targets under the address and undefined-behaviour sanitizers,
# and the format. Every step runs; those that failed are named at the end.
set -eu
cd "$(dirname "$0")"
failed=""
step() {
  name=$1
  shift
  echo "== $name"
  "$@" || failed="$failed
  $name"
}

tools/setup.sh --tests build -DALMADRIN_WERROR=ON
# A test that fails runs once more; one that needed it fails the run unless
# tests/known_flaky.txt names it.
step "every test (GCC)" tools/run_tests.sh build
step "the build with clang" tools/setup.sh --tests build-clang -DALMADRIN_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
sanitized() {
  tools/setup.sh --tests build-sanitize -DALMADRIN_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DALMADRIN_SANITIZE=ON &&
    UBSAN_OPTIONS=print_stacktrace=1 tools/run_tests.sh build-sanitize -L '^(unit|scenario|fuzz)$'
}
step "unit tests, scenarios and fuzz targets under ASan and UBSan (clang)" sanitized
step "the format" tools/format.sh --check

if [ -n "$failed" ]; then
  echo "== FAILED:$failed"
  exit 1
fi
echo "== every test and gate passed"
