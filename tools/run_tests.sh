#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Runs a build's tests (the ctest options given pick some), then once more
# those that failed. A test that passes only on its second run is named;
# it fails the run unless tests/known_flaky.txt names it, with the reason.
# Usage: tools/run_tests.sh BUILD_DIR [CTEST_OPTION...]
set -eu
cd "$(dirname "$0")/.."
BUILD=$1
shift
failedLog=$BUILD/Testing/Temporary/LastTestsFailed.log
rm -f "$failedLog"
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$(nproc)" "$@" && exit 0
[ -f "$failedLog" ] || exit 1  # ctest itself failed, before any test
# The log's lines are NUMBER:NAME.
firstFailures=$(cut -d: -f2- "$failedLog")
echo "== running once more:"
echo "$firstFailures" | sed 's/^/  /'
status=0
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --rerun-failed || status=1
stillFailing=$(if [ "$status" -ne 0 ]; then cut -d: -f2- "$failedLog"; fi)

# The known flaky tests: a name, then the reason, a line each.
reasonFor() {
  awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print; found = 1 } END { exit !found }' tests/known_flaky.txt
}
verdict=$status
for name in $firstFailures; do
  if echo "$stillFailing" | grep -qxF "$name"; then
    echo "FAILED twice: $name"
  elif reason=$(reasonFor "$name"); then
    echo "passed on its second run, known flaky: $name ($reason)"
  else
    echo "FAILED: $name passed only on its second run and is not in tests/known_flaky.txt"
    verdict=1
  fi
done
exit "$verdict"
