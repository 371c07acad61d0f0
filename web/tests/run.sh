#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Runs the browser tests on a built page.
# Usage: web/tests/run.sh DIST_DIR PROGRAMS_DIR
# Exits 77 (a skip for ctest), saying why, when chromium cannot start here.
set -eu
WEB=$(cd "$(dirname "$0")/.." && pwd)
export DIST=$(realpath "$1") PROGRAMS=$(realpath "$2")
if [ ! -d "$WEB/node_modules/puppeteer-core" ]; then
  echo "puppeteer-core is not installed: run tools/setup.sh --tests (npm ci in web/)" >&2
  exit 1
fi
# The drive layer over a folder of the disk needs no browser.
node --test "$WEB/tests/folder_drive.test.mjs"
if ! node "$WEB/tests/chromium_starts.mjs"; then
  echo "SKIPPED: chromium cannot start on this machine; the browser tests did not run" >&2
  exit 77
fi
exec node --test --test-concurrency=1 "$WEB/tests/browser.test.mjs"
